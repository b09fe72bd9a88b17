#include "ui/qt/qt_host.h"

namespace ui::qt {

QtHost::~QtHost() {
  for (auto& [screen, window] : windows_) delete window;
  for (auto& window : closed_) delete window.data();
}

void QtHost::opened(Screen& screen) {
  auto* window = new ScreenWindow(screen, assets_, dispatch_);
  windows_[&screen] = window;
  window->present();
}

void QtHost::closing(Screen& screen) {
  auto it = windows_.find(&screen);
  if (it == windows_.end()) return;
  ScreenWindow* window = it->second;
  windows_.erase(it);
  // The screen often closes inside one of its own window's events (a click
  // that opens the next screen): cut the window off now, delete it later.
  window->detach();
  window->hide();
  window->deleteLater();
  std::erase_if(closed_, [](const QPointer<ScreenWindow>& w) { return w.isNull(); });
  closed_.emplace_back(window);
}

void QtHost::refresh(Screen& screen) {
  if (ScreenWindow* window = windowOf(screen)) window->sync();
}

ScreenWindow* QtHost::windowOf(const Screen& screen) const {
  auto it = windows_.find(&screen);
  return it == windows_.end() ? nullptr : it->second;
}

QWidget* QtHost::widgetOf(const Screen& screen, const ControlId& id) const {
  const ScreenWindow* window = windowOf(screen);
  return window ? window->widgetFor(id) : nullptr;
}

}  // namespace ui::qt
