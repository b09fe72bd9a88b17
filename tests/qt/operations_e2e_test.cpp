// The number-sentence drill through real widgets: the child types the
// missing number on the keyboard and presses Enter.

#include <QLineEdit>

#include "qt/e2e_fixture.h"

namespace {

using testing_support::ScriptedRandom;

class OperationsThroughQt : public qt_testing::ExerciseThroughQt {};

TEST_F(OperationsThroughQt, TypingTheMissingSumAndEnter) {
  // Form26, first question: N = 7, A = 4.
  openFromMenu("Command5", {0.0, ScriptedRandom::value(7, 7, 4), ScriptedRandom::value(4, 7)});
  ASSERT_EQ(current().name(), "Form26");
  EXPECT_EQ(text("EtichettaNumero"), " 3 +  4 = _________");
  auto* box = widget<QLineEdit>("Text1");
  EXPECT_EQ(box->window()->focusWidget(), box);  // the window may not be active offscreen

  QTest::keyClicks(box, "8");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(text("EtichettaErrati"), " 1");
  EXPECT_EQ(box->text(), "8");

  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, "7");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(text("EtichettaEsatti"), " 1");
  EXPECT_EQ(text("EtichettaNumero"), " 3 +  4 =  7");
  EXPECT_FALSE(box->isEnabled());
  auto* avanti = widget<ui::qt::CaptionButton>("BottoneAvanti");
  EXPECT_TRUE(avanti->isVisible());
  EXPECT_TRUE(avanti->isEnabled());

  random.script({0.0, ScriptedRandom::value(5, 7, 4), ScriptedRandom::value(1, 5)});
  click("BottoneAvanti");
  EXPECT_EQ(text("EtichettaNumero"), " 4 +  1 = _________");
  EXPECT_TRUE(box->isEnabled());
  EXPECT_EQ(box->text(), "");
  EXPECT_FALSE(avanti->isEnabled());
}

}  // namespace
