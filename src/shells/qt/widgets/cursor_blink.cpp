/*
 * Watched boxes share one application-wide flash time: a key press, mouse press or focus restores
 * the saved value and restarts the idle countdown, and when that runs out the flash time is set to
 * 0.
 */
#include "shells/qt/widgets/cursor_blink.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace ui::qt {

CursorBlink::CursorBlink(QObject* parent) : QObject(parent), flashTime_(QApplication::cursorFlashTime()) {
  idle_.setSingleShot(true);
  idle_.setInterval(kIdleTimeout);
  connect(&idle_, &QTimer::timeout, this, &CursorBlink::rest);
}

CursorBlink::~CursorBlink() {
  if (!blinking()) QApplication::setCursorFlashTime(flashTime_);
}

void CursorBlink::watch(QWidget& box) { box.installEventFilter(this); }

bool CursorBlink::blinking() const { return QApplication::cursorFlashTime() == flashTime_; }

bool CursorBlink::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::FocusIn:
      wake();
      break;
    default:
      break;
  }
  // False lets the event go on to the box, which still has to handle it.
  return false;
}

void CursorBlink::wake() {
  // Without a blinking desktop cursor there is nothing to restore, so the timer never starts.
  if (flashTime_ <= 0) return;
  if (!blinking()) QApplication::setCursorFlashTime(flashTime_);
  idle_.start();
}

// A flash time of 0 stops the text box's own blink timer and leaves the
// cursor drawn.
void CursorBlink::rest() { QApplication::setCursorFlashTime(0); }

}  // namespace ui::qt
