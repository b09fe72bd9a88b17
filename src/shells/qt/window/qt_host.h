#pragma once
// The Qt side of the screens: one window for the whole run, one page in it
// per open screen.

#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/model/screen_host.h"
#include "shells/qt/drawing/assets.h"
#include "shells/qt/drawing/memory_release.h"
#include "shells/qt/window/screen_page.h"
#include "shells/qt/window/shell_window.h"

namespace ui::qt {

class QtHost : public ScreenHost {
 public:
  QtHost();
  explicit QtHost(Dispatch dispatch);
  ~QtHost() override;
  QtHost(const QtHost&) = delete;
  QtHost& operator=(const QtHost&) = delete;

  // Where the pages send the user's actions (the navigator's dispatch).
  void setDispatch(Dispatch dispatch) { dispatch_ = std::move(dispatch); }
  // Told of every screen whose page has just been shown.
  void setOnOpened(std::function<void(const Screen&)> onOpened) { onOpened_ = std::move(onOpened); }
  // Told of every announcement a page passes on (for the voice).
  void setOnAnnouncement(std::function<void(const std::string&)> onAnnouncement) {
    onAnnouncement_ = std::move(onAnnouncement);
  }

  void opened(Screen& screen) override;
  void closing(Screen& screen) override;
  void refresh(Screen& screen) override;

  // The program's window; it is shown with the first screen.
  ShellWindow& window() { return *window_; }
  // The page of an open screen, and the widget of one of its controls.
  ScreenPage* pageOf(const Screen& screen) const;
  // The same page, under the name the tests have long used for a screen's window.
  ScreenPage* windowOf(const Screen& screen) const { return pageOf(screen); }
  QWidget* widgetOf(const Screen& screen, const ControlId& id) const;
  std::size_t openPages() const { return pages_.size(); }

 private:
  Dispatch dispatch_;
  std::function<void(const Screen&)> onOpened_;
  std::function<void(const std::string&)> onAnnouncement_;
  AssetLibrary assets_;
  std::unique_ptr<ShellWindow> window_;
  std::map<const Screen*, ScreenPage*> pages_;
  // The page of a screen the child keeps coming back to (the menu), hidden
  // and cut off from its screen while it is closed, for the next screen of
  // its kind to take up: going back then sets only what differs instead of
  // building every widget again.
  ScreenPage* kept_ = nullptr;
  // Other closed pages wait for the event loop to delete them, as a signal
  // of theirs may still be running; the window takes whatever is left with it.
  std::vector<QPointer<ScreenPage>> closed_;
  ClosedPageRelease release_;

  ScreenPage* keptPageFor(Screen& screen);
  void discard(ScreenPage& page);
};

}  // namespace ui::qt
