#include "ui/qt/press_once.h"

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
        return repeated(*static_cast<QKeyEvent*>(event));
      case QEvent::KeyRelease: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        const bool repeat = repeated(key);
        lastUp_ = {key.key(), key.timestamp()};
        return repeat;
      }
      default:
        return QObject::eventFilter(watched, event);
    }
  }

 private:
  // A repeat of a held key. The toolkit marks repeats only when the release
  // and the press the key's repeat sends come together; when the press is
  // late, both look like a new stroke. They still share the moment the
  // window system gave them, which no hand can: a press at the very moment
  // its key went up is a repeat.
  bool repeated(const QKeyEvent& key) const {
    if (moves(key.key())) return false;
    if (key.isAutoRepeat()) return true;
    return key.type() == QEvent::KeyPress && key.timestamp() != 0 && key.key() == lastUp_.key &&
           key.timestamp() == lastUp_.timestamp;
  }

  struct Stroke {
    int key = 0;
    quint64 timestamp = 0;
  };
  Stroke lastUp_;
};

}  // namespace

void pressOnce(QWidget& control) {
  static QPointer<PressOnceFilter> shared;
  if (!shared) shared = new PressOnceFilter(QCoreApplication::instance());
  control.installEventFilter(shared);
}

}  // namespace ui::qt
