// Mouse presses with their button codes, clicks, and dragging a label onto
// another control; one press of the hand (a double click, a key held down)
// is one press of a control.

#include <QtTest/qtestspontaneevent.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include "shells/qt/support/shell_fixture.h"
#include "shells/qt/widgets/control_widgets.h"

namespace qt_testing {
namespace {

struct ButtonCase {
  Qt::MouseButton button;
  int code;
};

class PointerTest : public ShellTest {
 protected:
  void SetUp() override {
    open(8000, 6000, [](TestScreen& s) {
      ui::Control press = ui::button({"Premi"}, "premi", {200, 200, 1500, 800}, ui::arial(10));
      press.mouseDownOnly = true;
      s.add(press);
      s.add(ui::button({"Clicca"}, "clicca", {2000, 200, 1500, 800}, ui::arial(10)));
      ui::Control piece = ui::label({"Pezzo", 0}, "7", {200, 2000, 800, 800}, ui::arial(20));
      piece.draggable = true;
      s.add(piece);
      // A square with a label over its left half, and a button beside them.
      s.add(ui::shape({"Fondo"}, ui::ShapeKind::Rectangle, {3000, 2000, 2000, 2000}, 0x0000FF));
      s.add(ui::label({"Meta"}, "qui", {3000, 2000, 1000, 2000}, ui::arial(10)));
      s.add(ui::button({"Bottone"}, "b", {5500, 2000, 1000, 1000}, ui::arial(10)));
      // Two keyboard pieces, the second lying on the first.
      for (int i = 0; i < 2; ++i) {
        ui::Control key = ui::label({"Tasto", i}, "", {200, 4000, 800, 800}, ui::arial(10));
        key.focusable = true;
        s.add(key);
      }
      s.add(ui::option({"Scegli"}, "sì", {5500, 4000, 1500, 500}, ui::arial(10)));
      s.add(ui::textBox({"Text1"}, "", {5500, 5000, 1500, 600}, ui::arial(10)));
    });
  }
  // Where a widget's centre lies, in the coordinates of `of`.
  QPoint centreOf(const ui::ControlId& id, const QWidget* of, QPoint shift = {}) {
    const QWidget* w = host.widgetOf(screen(), id);
    return of->mapFromGlobal(w->mapToGlobal(w->rect().center() + shift));
  }
};

TEST_F(PointerTest, APressOnAButtonThatAnswersPressesSendsItsCodeAndNoClick) {
  for (const auto& c :
       {ButtonCase{Qt::LeftButton, 1}, ButtonCase{Qt::RightButton, 2}, ButtonCase{Qt::MiddleButton, 4}}) {
    SCOPED_TRACE(c.code);
    screen().events.clear();
    QTest::mouseClick(widget<QWidget>("Premi"), c.button);
    ASSERT_EQ(screen().events.size(), 1u);
    EXPECT_EQ(screen().events[0].type, ui::EventType::MouseDown);
    EXPECT_EQ(screen().events[0].button, c.code);
  }
}

// The controls a child presses, and what a press of each tells the screen.
struct PressCase {
  ui::ControlId control;
  ui::EventType type;
};
const PressCase kPressed[] = {
    {{"Clicca"}, ui::EventType::Click},
    {{"Premi"}, ui::EventType::MouseDown},
    {{"Scegli"}, ui::EventType::Click},
    {{"Tasto", 1}, ui::EventType::Click},
};

TEST_F(PointerTest, ADoubleClickIsOneClick) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window().window()));
  QWindow* shell = window().window()->windowHandle();
  for (const auto& c : kPressed) {
    SCOPED_TRACE(c.control.name);
    screen().events.clear();
    // Through the window system, which makes the second press a double click.
    QTest::mouseDClick(shell, Qt::LeftButton, {}, centreOf(c.control, window().window()));
    ASSERT_EQ(screen().events.size(), 1u);
    EXPECT_EQ(screen().events[0].type, c.type);
    EXPECT_EQ(screen().events[0].control, c.control);
  }
}

// Holds `key` down on `w` for a second, as an X server repeats it: pairs of a
// release and a press at one moment, which the toolkit marks as repeats only
// when the press is already waiting, as it is not in the second and third pair.
void holdKey(QWidget* w, Qt::Key key) {
  const auto send = [&](QEvent::Type type, quint64 at, bool marked) {
    QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString(),
                    marked);
    event.setTimestamp(at);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(w, &event);
  };
  send(QEvent::KeyPress, 1000, false);
  for (const auto& [at, marked] :
       {std::pair{1660ull, true}, {1700ull, false}, {1740ull, false}, {1780ull, true}}) {
    send(QEvent::KeyRelease, at, marked);
    send(QEvent::KeyPress, at, marked);
  }
  send(QEvent::KeyRelease, 2000, false);
}

TEST_F(PointerTest, AKeyHeldDownPressesOnce) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window().window()));
  for (const auto& c : kPressed)
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
      SCOPED_TRACE(c.control.name + " " + std::to_string(key));
      QWidget* w = host.widgetOf(screen(), c.control);
      w->setFocus();
      screen().events.clear();
      holdKey(w, key);
      ASSERT_EQ(screen().events.size(), 1u);
      EXPECT_EQ(screen().events[0].type, c.type);
    }
  // Also the keys that press a rod at once.
  screen().events.clear();
  holdKey(widget<QWidget>("Premi"), Qt::Key_Minus);
  EXPECT_EQ(screen().events.size(), 1u);
}

TEST_F(PointerTest, AKeyHeldDownInATextBoxComesUpOnce) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window().window()));
  QWidget* box = widget<QWidget>("Text1");
  box->setFocus();
  screen().events.clear();
  holdKey(box, Qt::Key_Return);  // an answer is judged when Enter comes up
  int keyUps = 0;
  for (const ui::Event& event : screen().events) keyUps += event.type == ui::EventType::KeyUp ? 1 : 0;
  EXPECT_EQ(keyUps, 1);
}

TEST_F(PointerTest, AButtonThatAnswersPressesTakesThemFromTheKeyboardToo) {
  struct KeyCase {
    Qt::Key key;
    int code;  // of the mouse button it stands for
  };
  const KeyCase cases[] = {{Qt::Key_Plus, ui::kLeftButton},
                           {Qt::Key_Space, ui::kLeftButton},
                           {Qt::Key_Minus, ui::kRightButton},
                           {Qt::Key_Delete, ui::kRightButton},
                           {Qt::Key_Backspace, ui::kRightButton}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    screen().events.clear();
    QTest::keyClick(widget<QWidget>("Premi"), c.key);
    ASSERT_EQ(screen().events.size(), 1u);
    EXPECT_EQ(screen().events[0].type, ui::EventType::MouseDown);
    EXPECT_EQ(screen().events[0].button, c.code);
  }
  // An ordinary button takes nothing off.
  screen().events.clear();
  for (Qt::Key key : {Qt::Key_Minus, Qt::Key_Delete, Qt::Key_Plus})
    QTest::keyClick(widget<QWidget>("Clicca"), key);
  EXPECT_TRUE(screen().events.empty());
}

TEST_F(PointerTest, AnOrdinaryButtonClicksOnTheLeftButtonOnly) {
  QTest::mouseClick(widget<QWidget>("Clicca"), Qt::RightButton);
  EXPECT_TRUE(screen().events.empty());
  QTest::mouseClick(widget<QWidget>("Clicca"), Qt::LeftButton);
  ASSERT_EQ(screen().events.size(), 1u);
  EXPECT_EQ(screen().events[0].type, ui::EventType::Click);
  EXPECT_EQ(screen().events[0].control, (ui::ControlId{"Clicca"}));
}

TEST_F(PointerTest, ADraggedLabelDropsOnTheTopmostControlUnderThePointer) {
  struct DropCase {
    ui::ControlId over;  // the control the pointer is released over
    QPoint shift;        // from its centre
    const char* target;
  };
  const DropCase cases[] = {
      {{"Meta"}, {}, "Meta"},           // the label lies over the square
      {{"Fondo"}, {50, 0}, "Fondo"},    // the square's right half: nothing over it
      {{"Bottone"}, {}, "Bottone"},     //
      {{"Pezzo", 0}, {}, nullptr},      // back on itself: no target
      {{"Clicca"}, {0, 200}, nullptr},  // below the button, on the bare screen
  };
  auto* piece = widget<QLabel>("Pezzo", 0);
  ASSERT_NE(piece, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.over.name);
    screen().events.clear();
    const QPoint grip = piece->rect().center();
    QTest::mousePress(piece, Qt::LeftButton, {}, grip);
    QLabel* ghost = window().dragGhost();
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(ghost->isVisible());

    // The ghost follows the pointer (Qt sends the moves to the pressed label).
    const QPoint end = centreOf(c.over, piece, c.shift);
    QMouseEvent move(QEvent::MouseMove, end, piece->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(piece, &move);
    EXPECT_EQ(ghost->geometry().topLeft() + grip, piece->mapTo(window().canvas(), end));

    QTest::mouseRelease(piece, Qt::LeftButton, {}, end);
    EXPECT_EQ(window().dragGhost(), nullptr);
    if (!c.target) {
      EXPECT_TRUE(screen().events.empty());
      continue;
    }
    ASSERT_EQ(screen().events.size(), 1u);
    EXPECT_EQ(screen().events[0].type, ui::EventType::Drop);
    EXPECT_EQ(screen().events[0].control, (ui::ControlId{"Pezzo", 0}));
    EXPECT_EQ(screen().events[0].target, (ui::ControlId{c.target}));
  }
}

}  // namespace
}  // namespace qt_testing

namespace qt_testing {
namespace {

TEST_F(PointerTest, AFocusableLabelComesToTheFrontAndIsClickedWhenSpaceComesUp) {
  auto* below = widget<QLabel>("Tasto", 0);
  auto* above = widget<QLabel>("Tasto", 1);
  EXPECT_EQ(widget<QLabel>("Meta")->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(below->nextInFocusChain(), above);

  ASSERT_TRUE(QTest::qWaitForWindowActive(window().window()));
  below->setFocus();
  EXPECT_EQ(below->parentWidget()->childAt(below->geometry().center()), below);
  QTest::keyPress(below, Qt::Key_Space);
  EXPECT_TRUE(screen().events.empty());
  QTest::keyRelease(below, Qt::Key_Space);
  ASSERT_EQ(screen().events.size(), 1u);
  EXPECT_EQ(screen().events[0].type, ui::EventType::Click);
  EXPECT_EQ(screen().events[0].control, (ui::ControlId{"Tasto", 0}));

  // Enter does what Space does; a label that takes no focus answers neither.
  screen().events.clear();
  QTest::keyClick(below, Qt::Key_Return);
  ASSERT_EQ(screen().events.size(), 1u);
  EXPECT_EQ(screen().events[0].control, (ui::ControlId{"Tasto", 0}));
  screen().events.clear();
  QTest::keyClick(widget<QLabel>("Meta"), Qt::Key_Space);
  QTest::keyClick(widget<QLabel>("Meta"), Qt::Key_Return);
  EXPECT_TRUE(screen().events.empty());
}

}  // namespace
}  // namespace qt_testing
