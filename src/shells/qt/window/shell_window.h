#pragma once
// The program's one window, from the first screen to the end of the run. It
// fills the display without a frame, and each open screen is a page inside
// it: the page shown last is in front and gives the window its title and
// icon. Changing screens never maps a new window nor allocates a new
// full-screen backing store.

#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <vector>

#include "shells/qt/widgets/cursor_blink.h"

namespace ui::qt {

class ScreenPage;

class ShellWindow : public QWidget {
  Q_OBJECT
 public:
  ShellWindow();

  // Shows the window over the whole display, once; later calls do nothing.
  void present();
  // A new page comes to the front.
  void addPage(ScreenPage& page);
  // A page leaves; if it was in front, the page opened before it comes back.
  void removePage(ScreenPage& page);
  ScreenPage* shownPage() const;

  CursorBlink& cursorBlink() { return cursorBlink_; }

 signals:
  // The desktop asked to close the window (Alt+F4, the window manager): the
  // program asks the user, as its own "Esci" does.
  void closeRequested();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void bringToFront(ScreenPage& page);
  void followLooks(ScreenPage& page);
  // Keeps a full-screen window as large as its display when the display
  // changes size (a projector plugged in) or another display becomes the first.
  void followDisplay(QScreen* display);
  void fillDisplay(const QRect& area);

  std::vector<QPointer<ScreenPage>> pages_;  // in the order they were opened
  QMetaObject::Connection displayChanges_;
  CursorBlink cursorBlink_;
  bool takenUp_ = false;  // the window has been active once
};

}  // namespace ui::qt
