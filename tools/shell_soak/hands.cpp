#include "shell_soak/hands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <algorithm>

namespace shell_soak {

namespace {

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
  ++moment;
  for (const bool press : {false, true}) {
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
  QPointer<QWindow> handle = window.windowHandle();
  QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, inside(window, from));
  for (int step = 1; step <= 4 && handle; ++step)
    QTest::mouseMove(handle, inside(window, from + (to - from) * step / 4));
  if (handle) QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, inside(window, to));
}

BoxAnswerer::BoxAnswerer(std::mt19937_64& rng, std::function<void(const std::string&)> note)
    : rng_(rng), note_(std::move(note)) {
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
}

void BoxAnswerer::start() {
  answered_ = 0;
  stillDown_.clear();
  timer_.start();
}

void BoxAnswerer::stop() {
  timer_.stop();
  for (const Key& key : stillDown_) {
    const bool delivered = KeyUp(key);
    note_(key.name + " comes up" + (delivered ? "" : " (no window has the keyboard)"));
  }
  stillDown_.clear();
}

void BoxAnswerer::poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (busy_ || !box || !box->isVisible() || !box->windowHandle()) return;
  busy_ = true;
  const QString text = box->text().left(30);
  const bool yesNo = box->buttons().size() > 1;
  QWindow* handle = box->windowHandle();
  const auto press = [&](const Key& key) {
    QTest::simulateEvent(handle, true, key.key, key.modifiers, key.text, false);
  };
  const int roll = static_cast<int>(rng_() % 100);
  std::string how;
  if (roll < 50) {
    const QString choice = !yesNo      ? QStringLiteral("OK")
                           : roll < 30 ? QStringLiteral("Sì")
                                       : QStringLiteral("No");
    if (QAbstractButton* button = buttonNamed(*box, choice)) {
      how = "clicks \"" + button->text().toStdString() + "\"";
      QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, button->mapTo(box, button->rect().center()));
    }
  } else if (roll < 70) {
    const Key enter{Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier, "Enter"};
    how = "Enter goes down";
    press(enter);
    stillDown_.push_back(enter);
  } else if (roll < 85) {
    const Key escape{Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier, "Escape"};
    how = "Escape goes down";
    press(escape);
    stillDown_.push_back(escape);
  } else if (roll < 95) {
    how = "Space";
    QTest::simulateEvent(handle, true, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), false);
    if (QApplication::activeModalWidget() == box)
      QTest::simulateEvent(handle, false, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), false);
  } else {
    how = "types 7 at it";
    QTest::simulateEvent(handle, true, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"), false);
    QTest::simulateEvent(handle, false, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"), false);
  }
  ++answered_;
  note_("box \"" + text.toStdString() + "\": " + how);
  busy_ = false;
}

}  // namespace shell_soak
