#pragma once
// The Qt side of the screens: one top-level window per open screen.

#include <QPointer>
#include <QWidget>
#include <map>
#include <vector>

#include "ui/qt/assets.h"
#include "ui/qt/screen_window.h"
#include "ui/screen_host.h"

namespace ui::qt {

class QtHost : public ScreenHost {
 public:
  QtHost() = default;
  explicit QtHost(Dispatch dispatch) : dispatch_(std::move(dispatch)) {}
  ~QtHost() override;
  QtHost(const QtHost&) = delete;
  QtHost& operator=(const QtHost&) = delete;

  // Where the windows send the user's actions (the navigator's dispatch).
  void setDispatch(Dispatch dispatch) { dispatch_ = std::move(dispatch); }

  void opened(Screen& screen) override;
  void closing(Screen& screen) override;
  void refresh(Screen& screen) override;

  // The window of an open screen, and the widget of one of its controls.
  ScreenWindow* windowOf(const Screen& screen) const;
  QWidget* widgetOf(const Screen& screen, const ControlId& id) const;
  std::size_t openWindows() const { return windows_.size(); }

 private:
  Dispatch dispatch_;
  AssetLibrary assets_;
  std::map<const Screen*, ScreenWindow*> windows_;
  // Closed windows wait for the event loop to delete them, as a signal of
  // theirs may still be running; whatever is left goes with the host.
  std::vector<QPointer<ScreenWindow>> closed_;
};

}  // namespace ui::qt
