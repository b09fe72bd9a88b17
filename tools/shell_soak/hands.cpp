/*
 * Sends keys and mouse actions to the program's windows, and answers the message boxes and lists
 * that hold up a running input. start() sets a timer going; poll() looks for an open box or list
 * and queues one answer to it, while working_ keeps a second answer from being queued for the same
 * target. Enter and Escape only go down there and collect in stillDown_, and stop() lets them come
 * up wherever the keyboard is by then.
 */
#include "shell_soak/hands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QWindow>
#include <algorithm>

namespace shell_soak {

namespace {

// In a window 800 wide, x = 900 becomes 799 and x = -5 becomes 0. The inner max keeps the upper
// bound at 0 for an empty window, as std::clamp needs bounds in order.
QPoint inside(const QWidget& window, QPoint pos) {
  return {std::clamp(pos.x(), 0, std::max(0, window.width() - 1)),
          std::clamp(pos.y(), 0, std::max(0, window.height() - 1))};
}

bool sendKey(const Key& key, bool press, bool autoRepeat) {
  QWindow* window = KeyWindow();
  if (!window) return false;
  QTest::simulateEvent(window, press, key.key, press ? key.modifiers : Qt::NoModifier, key.text, autoRepeat);
  return true;
}

QAbstractButton* buttonNamed(QMessageBox& box, const QString& text) {
  for (QAbstractButton* b : box.buttons())
    if (b->text() == text) return b;
  // A label the box does not have falls back to its first button, so the result is null only for a
  // box without buttons.
  return box.buttons().isEmpty() ? nullptr : box.buttons().front();
}

}  // namespace

QWindow* KeyWindow() {
  if (QWidget* box = QApplication::activeModalWidget()) return box->windowHandle();
  return QGuiApplication::focusWindow();
}

bool KeyDown(const Key& key, bool autoRepeat) { return sendKey(key, true, autoRepeat); }

void UnmarkedRepeat(const Key& key) {
  // Far from the clock of the strokes sent through the window, so that no
  // real stroke shares the moment.
  static quint64 moment = 1'000'000'000;
  // One new moment per call: the release and press below share it, while successive repeats
  // differ.
  ++moment;
  for (const bool press : {false, true}) {
    // Looked up for each half, because handling the release may move the focus or take it away.
    QWidget* target = QApplication::focusWidget();
    if (!target) return;
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key.key,
                    press ? key.modifiers : Qt::NoModifier, key.text);
    event.setTimestamp(moment);
    QApplication::sendEvent(target, &event);
  }
  QCoreApplication::processEvents();
}
bool KeyUp(const Key& key, bool autoRepeat) { return sendKey(key, false, autoRepeat); }

void Click(QWidget& window, QPoint pos, Qt::MouseButton button) {
  QTest::mouseClick(window.windowHandle(), button, Qt::NoModifier, inside(window, pos));
}

void DoubleClick(QWidget& window, QPoint pos) {
  QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, inside(window, pos));
}

void Drag(QWidget& window, QPoint from, QPoint to) {
  // Handling the press or a move may destroy the window; the guarded pointer then turns null and
  // the rest of the drag is dropped.
  QPointer<QWindow> handle = window.windowHandle();
  QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, inside(window, from));
  // Four even steps: from (0,0) to (100,40) the moves go to (25,10), (50,20), (75,30) and
  // (100,40).
  for (int step = 1; step <= 4 && handle; ++step)
    QTest::mouseMove(handle, inside(window, from + (to - from) * step / 4));
  if (handle) QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, inside(window, to));
}

BoxAnswerer::BoxAnswerer(std::mt19937_64& rng, std::function<void(const std::string&)> note)
    : rng_(rng), note_(std::move(note)) {
  // Interval 0 fires on each pass of the event loop, including the loop a box or list runs while
  // the input waits for it.
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
}

void BoxAnswerer::start(QWidget& window) {
  window_ = &window;
  answered_ = 0;
  listsWorked_ = 0;
  working_.clear();
  stillDown_.clear();
  timer_.start();
}

void BoxAnswerer::stop() {
  // Stopped first, since handBackKeyboard() runs events while it waits and the timer would poll
  // again there.
  timer_.stop();
  if (windowManager_ && !stillDown_.empty()) handBackKeyboard();
  for (const Key& key : stillDown_) {
    const bool delivered = KeyUp(key);
    note_(key.name + " comes up" + (delivered ? "" : " (no window has the keyboard)"));
  }
  stillDown_.clear();
}

void BoxAnswerer::handBackKeyboard() {
  // Only when nothing holds the keyboard: an open box, list or focused window would receive the
  // keys itself.
  if (!window_ || !window_->isVisible() || QApplication::activeModalWidget() ||
      QApplication::activePopupWidget() || QGuiApplication::focusWindow())
    return;
  QElapsedTimer waited;
  waited.start();
  if (QGuiApplication::platformName() != QLatin1String("offscreen"))
    while (!QGuiApplication::focusWindow() && waited.elapsed() < 300) QTest::qWait(10);
  if (QGuiApplication::focusWindow()) return;
  note_("the window manager gives the window the keyboard");
  // Both waits share one clock, so this one ends about 600 ms after the start even if no focus
  // came.
  window_->activateWindow();
  while (!QGuiApplication::focusWindow() && waited.elapsed() < 600) QTest::qWait(10);
}

void BoxAnswerer::poll() {
  QWidget* target = nullptr;
  if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
    target = box;
  } else if (QThread::currentThread()->loopLevel() > 0) {
    // A list opened with popup() returns at once and is the child's next
    // move; one that runs a loop of its own (exec) holds the input until it
    // closes. The soak runs no loop itself, so a loop running now is the list's.
    target = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
  if (!target || !target->isVisible() || !target->windowHandle()) return;
  // The timer keeps firing while an answer runs a nested loop; without this check each tick would
  // queue another answer.
  if (std::find(working_.begin(), working_.end(), target) != working_.end()) return;
  // Answered from an event of its own rather than from this timer: Qt does
  // not fire a timer again while its handler runs, and a box or list that
  // comes up from the answer must be answered in turn.
  working_.emplace_back(target);
  QMetaObject::invokeMethod(
      this,
      [this, target = QPointer<QWidget>(target)] {
        // The target may have closed or been destroyed between queuing and now.
        if (target && target->isVisible() && target->windowHandle()) {
          if (auto* box = qobject_cast<QMessageBox*>(target.data()))
            answerBox(*box);
          else
            workList(*static_cast<QMenu*>(target.data()));
        }
        // Once off the list, a target that is still open is found by the next poll() and answered
        // again, as after a Down or a stray 7.
        std::erase_if(working_, [&](const QPointer<QWidget>& w) { return !w || w == target; });
      },
      Qt::QueuedConnection);
}

void BoxAnswerer::workList(QMenu& list) {
  ++listsWorked_;
  QWindow* handle = list.windowHandle();
  std::vector<QAction*> items;
  for (QAction* a : list.actions())
    if (a->isVisible() && !a->isSeparator()) items.push_back(a);
  const std::string which = "the held list \"" + list.title().toStdString() + "\": ";
  const int roll = static_cast<int>(rng_() % 100);
  // Rolls 0-39 click an item, 40-69 press Down, 70-79 Enter, 80-99 Escape. With no items to click,
  // 0-39 fall through to Down.
  if (roll < 40 && !items.empty()) {
    QAction* item = items[rng_() % items.size()];
    note_(which + "clicks \"" + item->text().toStdString() + "\"");
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, list.actionGeometry(item).center());
  } else if (roll < 70) {
    note_(which + "Down");
    QTest::simulateEvent(handle, true, Qt::Key_Down, Qt::KeypadModifier, QString(), false);
    QTest::simulateEvent(handle, false, Qt::Key_Down, Qt::KeypadModifier, QString(), false);
  } else {
    const Key key = roll < 80 ? Key{Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier, "Enter"}
                              : Key{Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier, "Escape"};
    note_(which + key.name + " goes down");
    // Recorded before the press, which may close the list; the release is left to stop().
    stillDown_.push_back(key);
    QTest::simulateEvent(handle, true, key.key, key.modifiers, key.text, false);
  }
}

void BoxAnswerer::answerBox(QMessageBox& box) {
  ++answered_;
  QWindow* handle = box.windowHandle();
  const std::string which = "box \"" + box.text().left(30).toStdString() + "\": ";
  const bool yesNo = box.buttons().size() > 1;
  const int roll = static_cast<int>(rng_() % 100);
  // With several buttons, 0-29 choose "Sì" and 30-49 "No"; with one, 0-49 choose "OK". Then 50-69
  // press Enter, 70-84 Escape, 85-94 Space and 95-99 the 7.
  if (roll < 50) {
    const QString choice = !yesNo      ? QStringLiteral("OK")
                           : roll < 30 ? QStringLiteral("Sì")
                                       : QStringLiteral("No");
    if (QAbstractButton* button = buttonNamed(box, choice)) {
      note_(which + "clicks \"" + button->text().toStdString() + "\"");
      QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, button->mapTo(&box, button->rect().center()));
    }
  } else if (roll < 85) {
    const Key key = roll < 70 ? Key{Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier, "Enter"}
                              : Key{Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier, "Escape"};
    note_(which + key.name + " goes down");
    stillDown_.push_back(key);
    QTest::simulateEvent(handle, true, key.key, key.modifiers, key.text, false);
  } else if (roll < 95) {
    note_(which + "Space");
    QPointer<QMessageBox> still = &box;
    QTest::simulateEvent(handle, true, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), false);
    // The release goes out only if the press left this box alive and in front.
    if (still && QApplication::activeModalWidget() == still)
      QTest::simulateEvent(handle, false, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), false);
  } else {
    note_(which + "types 7 at it");
    QTest::simulateEvent(handle, true, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"), false);
    QTest::simulateEvent(handle, false, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"), false);
  }
}

}  // namespace shell_soak
