#include "shells/qt/window/shell_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "shells/qt/accessibility/accessible_roles.h"
#include "shells/qt/window/screen_page.h"

namespace ui::qt {

ShellWindow::ShellWindow() {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setObjectName(QStringLiteral("Quorina"));
  // Pages kept behind the one showing are not there for a screen reader.
  exposeShownChildrenOnly(*this);
  // Pages are laid out for the final size from the start, so nothing is fitted twice.
  if (const QScreen* display = QGuiApplication::primaryScreen()) setGeometry(display->geometry());
  followDisplay(QGuiApplication::primaryScreen());
  connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this](QScreen* display) {
    followDisplay(display);
    if (display) fillDisplay(display->geometry());
  });
}

void ShellWindow::followDisplay(QScreen* display) {
  disconnect(displayChanges_);
  if (display) displayChanges_ = connect(display, &QScreen::geometryChanged, this, &ShellWindow::fillDisplay);
}

// A window manager resizes a full-screen window itself; a plain X server
// leaves it at the old size, partly off a smaller display. A window that is
// not full screen (the tools' pictures) keeps the size it was given.
void ShellWindow::fillDisplay(const QRect& area) {
  if (!isFullScreen() || area.isEmpty() || geometry() == area) return;
  setGeometry(area);
  setWindowState(windowState() | Qt::WindowFullScreen);  // a new geometry drops the state
}

void ShellWindow::present() {
  if (isVisible()) return;
  // Plain X servers without a window manager ignore the full-screen state
  // alone, so the geometry is the display's first.
  if (const QScreen* display = QGuiApplication::primaryScreen()) setGeometry(display->geometry());
  showFullScreen();
  activateWindow();
  if (ScreenPage* page = shownPage()) page->takeFocus();
}

void ShellWindow::addPage(ScreenPage& page) {
  pages_.emplace_back(&page);
  connect(&page, &ScreenPage::windowLooksChanged, this, [this, p = &page] {
    if (shownPage() == p) followLooks(*p);
  });
  bringToFront(page);
}

void ShellWindow::removePage(ScreenPage& page) {
  const bool wasShown = shownPage() == &page;
  std::erase_if(pages_, [&page](const QPointer<ScreenPage>& p) { return p.isNull() || p == &page; });
  page.hide();
  disconnect(&page, nullptr, this, nullptr);
  if (wasShown && !pages_.empty()) bringToFront(*pages_.back());
}

ScreenPage* ShellWindow::shownPage() const { return pages_.empty() ? nullptr : pages_.back().data(); }

void ShellWindow::bringToFront(ScreenPage& page) {
  page.setGeometry(rect());
  page.raise();
  page.show();
  // One page at a time: those behind are not painted.
  for (const auto& other : pages_)
    if (other && other != &page) other->hide();
  followLooks(page);
  page.takeFocus();
}

void ShellWindow::followLooks(ScreenPage& page) {
  if (windowTitle() != page.windowTitle()) setWindowTitle(page.windowTitle());
  // The window is a frame, whose name Orca says as the window is taken up
  // (at start, and back from a message box), not as it changes: renamed while
  // it is not active, the page leaves the name out of what it says next.
  if (accessibleName() != page.spokenName()) {
    setAccessibleName(page.spokenName());
    if (!isActiveWindow()) page.windowRenamed();
  }
  if (windowIcon().cacheKey() != page.windowIcon().cacheKey()) setWindowIcon(page.windowIcon());
}

void ShellWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  for (const auto& page : pages_)
    if (page) page->setGeometry(rect());
}

// The first page speaks as it is built, before the window is shown and a
// screen reader has anything to listen to; as the window is first taken up,
// the screen reader says its name and the focused control, and after them the
// page's announcement is said once more, without what it has just heard.
void ShellWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || takenUp_ || !isActiveWindow()) return;
  takenUp_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (ScreenPage* page = shownPage()) page->sayAgain(QStringList{accessibleName()});
      },
      Qt::QueuedConnection);
}

void ShellWindow::closeEvent(QCloseEvent* event) {
  if (!event->spontaneous()) {
    QWidget::closeEvent(event);  // the program ends
    return;
  }
  // The desktop's close never ends the program unasked. It is asked once the
  // desktop's event is over, and not again while a message is showing.
  event->ignore();
  if (!QApplication::activeModalWidget())
    QMetaObject::invokeMethod(this, &ShellWindow::closeRequested, Qt::QueuedConnection);
}

}  // namespace ui::qt
