#pragma once
// How a screen asks for another screen, or for its own closing.

#include <string>

namespace ui {

class Screen;

class Navigation {
 public:
  virtual ~Navigation() = default;
  // Creates the named screen afresh and shows it; it loads and becomes active.
  // Returns false when there is no such screen (nothing happens then).
  virtual bool show(const std::string& screen) = 0;
  // Closes the screen once the event being handled is over.
  virtual void close(Screen& screen) = 0;
  // Ends the run: every screen closes, no further event runs, the program quits.
  virtual void quit() = 0;
};

}  // namespace ui
