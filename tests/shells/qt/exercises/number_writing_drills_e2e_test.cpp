// The number-writing drill in words through real widgets: " 0" is shown and
// only "ZERO" is right; small letters typed become capitals.

#include <QLineEdit>

#include "shells/qt/support/e2e_fixture.h"

namespace {

using testing_support::ScriptedRandom;

class NumberWritingDrillsThroughQt : public qt_testing::ExerciseThroughQt {};

TEST_F(NumberWritingDrillsThroughQt, WritingZeroInWords) {
  openFromMenu("Command22", {0.0, ScriptedRandom::value(0, 11)});
  ASSERT_EQ(current().name(), "Form8");
  EXPECT_EQ(text("EtichettaNumero"), " 0");
  auto* box = widget<QLineEdit>("Text1");
  EXPECT_EQ(box->window()->focusWidget(), box);

  // The digit has the right value but is not the word, so it counts as a mistake.
  QTest::keyClicks(box, "0");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(text("EtichettaErrati"), " 1");

  // A wrong answer stays in the box, still open to typing. Without this Backspace the next word
  // would be added after the "0".
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, "zero");
  EXPECT_EQ(box->text(), "ZERO");
  // Scripted before Enter, because the right answer draws a random number at once.
  random.script({0.0});  // the cheer
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(text("EtichettaEsatti"), " 1");
  auto* avanti = widget<ui::qt::CaptionButton>("BottoneAvanti");
  EXPECT_TRUE(avanti->isEnabled());
  EXPECT_EQ(avanti->window()->focusWidget(), avanti);

  random.script({0.0, ScriptedRandom::value(6, 11)});
  // Space goes to the button that has the focus and presses it. The draws for the next question
  // must already be scripted by then.
  QTest::keyClick(avanti, Qt::Key_Space);
  EXPECT_EQ(text("EtichettaNumero"), " 6");
  EXPECT_EQ(box->text(), "");
  EXPECT_TRUE(box->isEnabled());
}

}  // namespace
