#include "shells/qt/keyboard/press_once.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace ui::qt {

namespace {

// Keys that move the keyboard rather than press: held down, they may go on.
bool moves(int key) {
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    default:
      return false;
  }
}

// One filter for the whole program, so that a key's repeats are known as such
// also when the first press has changed the screen under the key.
class PressOnceFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonDblClick:
        // The second press of a double click: its release finds nothing down.
        event->accept();
        return true;
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        return repeats_.repeat(key) && !moves(key.key());
      }
      default:
        return QObject::eventFilter(watched, event);
    }
  }

 private:
  KeyRepeats repeats_;
};

}  // namespace

bool KeyRepeats::repeat(const QKeyEvent& key) {
  if (key.type() == QEvent::KeyRelease) {
    lastUpKey_ = key.key();
    lastUpTime_ = key.timestamp();
    return key.isAutoRepeat();
  }
  return key.isAutoRepeat() ||
         (key.timestamp() != 0 && key.key() == lastUpKey_ && key.timestamp() == lastUpTime_);
}

void pressOnce(QWidget& control) {
  static QPointer<PressOnceFilter> shared;
  if (!shared) shared = new PressOnceFilter(QCoreApplication::instance());
  control.installEventFilter(shared);
}

}  // namespace ui::qt
