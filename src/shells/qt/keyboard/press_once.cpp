#include "shells/qt/keyboard/press_once.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleHints>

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

bool isMouseButton(QEvent::Type type) {
  return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
         type == QEvent::MouseButtonRelease;
}

// One filter for the whole program, so that a run of clicks or a key's
// repeats are known as such also when the first press has changed the screen,
// or opened a box, under the hand.
class PressOnceFilter : public QObject {
 public:
  explicit PressOnceFilter(QObject* parent)
      : QObject(parent),
        clicks_(static_cast<std::uint64_t>(QGuiApplication::styleHints()->mouseDoubleClickInterval())) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Widgets only: an event reaches the window first and then its widget,
    // which is where it is judged.
    if (!watched->isWidgetType()) return false;
    if (isMouseButton(event->type())) return !counts(*static_cast<QMouseEvent*>(event));
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
      if (qobject_cast<QLineEdit*>(QApplication::focusWidget())) return false;
      const auto& key = *static_cast<QKeyEvent*>(event);
      return repeats_.repeat(keyOf(key)) && !moves(key.key());
    }
    return false;
  }

 private:
  // The toolkit hands one press to a widget and then, while none takes it, to
  // the widgets under it: the same press is judged once.
  struct Seen {
    QEvent::Type type = QEvent::None;
    quint64 timestamp = 0;
    Qt::MouseButton button = Qt::NoButton;
    QPointF at;
    bool operator==(const Seen&) const = default;
  };

  bool counts(const QMouseEvent& mouse) {
    const Seen seen{mouse.type(), mouse.timestamp(), mouse.button(), mouse.globalPosition()};
    if (seen == last_) return lastCounted_;
    last_ = seen;
    clicks_.setInterval(
        static_cast<std::uint64_t>(QGuiApplication::styleHints()->mouseDoubleClickInterval()));
    if (mouse.type() == QEvent::MouseButtonRelease)
      lastCounted_ = clicks_.release();
    else
      lastCounted_ = clicks_.press(mouse.timestamp(), mouse.type() == QEvent::MouseButtonDblClick);
    return lastCounted_;
  }

  PressRun clicks_;
  Seen last_;
  bool lastCounted_ = false;
  KeyRepeats repeats_;
};

}  // namespace

KeyRepeats::Key keyOf(const QKeyEvent& key) {
  return {key.key(), key.timestamp(), key.isAutoRepeat(), key.type() == QEvent::KeyRelease};
}

void pressOnceEverywhere(QApplication& application) {
  const QString name = QStringLiteral("pressOnce");
  if (application.findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) return;
  auto* filter = new PressOnceFilter(&application);
  filter->setObjectName(name);
  application.installEventFilter(filter);
}

}  // namespace ui::qt
