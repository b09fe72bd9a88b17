#include "ui/qt/qt_host.h"

#include "ui/qt/announcer.h"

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
  for (auto it = kept_.begin(); it != kept_.end(); ++it)
    if ((*it)->rebind(screen)) {
      ScreenPage* page = *it;
      kept_.erase(it);
      return page;
    }
  return nullptr;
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
  if (screen.properties().revisited && !pages_.empty()) {
    while (!kept_.empty()) {
      discard(*kept_.back());
      kept_.pop_back();
    }
    kept_.push_back(page);
    // What the screen and the page's drawings leave behind goes back too.
    release_.pageDeleted();
  } else {
    discard(*page);
  }
  if (pages_.empty())
    while (!kept_.empty()) {
      discard(*kept_.back());
      kept_.pop_back();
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
