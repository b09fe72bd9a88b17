#pragma once
// The toolkit side of the screens: it turns a screen's table into a window.

namespace ui {

class Screen;

class ScreenHost {
 public:
  virtual ~ScreenHost() = default;
  // A screen has loaded: make its window and show it.
  virtual void opened(Screen& screen) = 0;
  // A screen is about to be destroyed: take its window down.
  virtual void closing(Screen& screen) = 0;
  // A screen's table may have changed: bring its window up to date.
  virtual void refresh(Screen& screen) = 0;
};

}  // namespace ui
