// The text cursor stops blinking once nobody has typed or clicked in a text
// box for a while, blinks again at the next key, click or focus, and the
// desktop's blinking comes back when the program ends.

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "core/model/controls.h"
#include "shells/qt/support/shell_fixture.h"
#include "shells/qt/widgets/cursor_blink.h"

namespace qt_testing {
namespace {

using namespace std::chrono_literals;

constexpr auto kShortIdle = 20ms;

// Waits, as long as one second, for the cursor to stop blinking.
bool restsSoon(const ui::qt::CursorBlink& blink) {
  for (int i = 0; i < 100 && blink.blinking(); ++i) QTest::qWait(10);
  return !blink.blinking();
}

TEST(CursorBlinkTest, RestsWhenIdleAndWakesAtAKeyAClickOrTheFocus) {
  const int desktop = QApplication::cursorFlashTime();
  ASSERT_GT(desktop, 0);
  QLineEdit box;
  {
    ui::qt::CursorBlink blink;
    blink.setIdleTimeout(kShortIdle);
    blink.watch(box);
    using Wake = std::function<void()>;
    const Wake wakes[] = {
        [&] { QTest::keyClick(&box, Qt::Key_A); },
        [&] { QTest::mouseClick(&box, Qt::LeftButton); },
        [&] {
          QFocusEvent focus(QEvent::FocusIn);
          QApplication::sendEvent(&box, &focus);
        },
    };
    for (const auto& wake : wakes) {
      wake();
      EXPECT_TRUE(blink.blinking());
      EXPECT_EQ(QApplication::cursorFlashTime(), desktop);
      ASSERT_TRUE(restsSoon(blink));
      EXPECT_EQ(QApplication::cursorFlashTime(), 0);
    }
  }
  EXPECT_EQ(QApplication::cursorFlashTime(), desktop);
}

TEST_F(ShellTest, EveryTextBoxOfAPageIsWatched) {
  host.window().cursorBlink().setIdleTimeout(kShortIdle);
  open(4000, 2000, [](TestScreen& s) {
    s.add(ui::textBox({"Risposta"}, "", {0, 0, 2000, 600}, ui::arial(12)));
    s.add(ui::textBox({"Seconda"}, "", {0, 1000, 2000, 600}, ui::arial(12)));
  });
  for (const char* name : {"Risposta", "Seconda"}) {
    SCOPED_TRACE(name);
    auto* box = widget<QLineEdit>(name);
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_B);
    EXPECT_TRUE(host.window().cursorBlink().blinking());
    EXPECT_TRUE(restsSoon(host.window().cursorBlink()));
  }
}

}  // namespace
}  // namespace qt_testing
