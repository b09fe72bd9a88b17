#include "shells/qt/window/qt_host.h"

#include <utility>

namespace ui::qt {

QtHost::QtHost() : window_(std::make_unique<ShellWindow>()) {}

QtHost::QtHost(Dispatch dispatch)
    : dispatch_(std::move(dispatch)), window_(std::make_unique<ShellWindow>()) {}

QtHost::~QtHost() = default;

void QtHost::opened(Screen& screen) {
  ScreenPage* page = keptPageFor(screen);
  if (!page) {
    page = new ScreenPage(screen, assets_, dispatch_, window_->cursorBlink(), window_.get());
    QObject::connect(page, &ScreenPage::said, page, [this](const QString& sentence) {
      if (onAnnouncement_) onAnnouncement_(sentence.toStdString());
    });
  }
  pages_[&screen] = page;
  window_->addPage(*page);
  window_->present();
  if (onOpened_) onOpened_(screen);
}

ScreenPage* QtHost::keptPageFor(Screen& screen) {
  return kept_ && kept_->rebind(screen) ? std::exchange(kept_, nullptr) : nullptr;
}

void QtHost::closing(Screen& screen) {
  auto it = pages_.find(&screen);
  if (it == pages_.end()) return;
  ScreenPage* page = it->second;
  pages_.erase(it);
  // The screen often closes inside one of its own page's events (a click
  // that opens the next screen): cut the page off now, delete it later.
  page->detach();
  window_->removePage(*page);
  // With no screen left open the program is ending: nothing is kept.
  const bool keep = screen.properties().revisited && !pages_.empty();
  if ((keep || pages_.empty()) && kept_) discard(*std::exchange(kept_, nullptr));
  if (keep) {
    kept_ = page;
    // What the screen and the page's drawings leave behind goes back too.
    release_.pageDeleted();
  } else {
    discard(*page);
  }
}

void QtHost::discard(ScreenPage& page) {
  QObject::connect(&page, &QObject::destroyed, &release_, &ClosedPageRelease::pageDeleted);
  page.deleteLater();
  std::erase_if(closed_, [](const QPointer<ScreenPage>& p) { return p.isNull(); });
  closed_.emplace_back(&page);
}

void QtHost::refresh(Screen& screen) {
  if (ScreenPage* page = pageOf(screen)) page->sync();
}

ScreenPage* QtHost::pageOf(const Screen& screen) const {
  auto it = pages_.find(&screen);
  return it == pages_.end() ? nullptr : it->second;
}

QWidget* QtHost::widgetOf(const Screen& screen, const ControlId& id) const {
  const ScreenPage* page = pageOf(screen);
  return page ? page->widgetFor(id) : nullptr;
}

}  // namespace ui::qt
