// The abacus reader in words through real widgets: the child types the name
// of the number shown on the keyboard, in small letters, and presses Enter.

#include <QLineEdit>

#include "shells/qt/support/e2e_fixture.h"

namespace {

using testing_support::ScriptedRandom;

class AbacusReadersThroughQt : public qt_testing::ExerciseThroughQt {};

TEST_F(AbacusReadersThroughQt, TypingDieciForTenShowsCapitalsAndIsRight) {
  openFromMenu("Command25", {0.0, ScriptedRandom::value(10, 10, 1)});
  ASSERT_EQ(current().name(), "Form13");
  EXPECT_TRUE(host.widgetOf(current(), {"pal_da", 0})->isVisible());
  EXPECT_FALSE(host.widgetOf(current(), {"pal_u", 0})->isVisible());
  auto* box = widget<QLineEdit>("Text1");
  EXPECT_EQ(box->window()->focusWidget(), box);

  random.script({0.0});  // the cheer
  QTest::keyClicks(box, "dieci");
  EXPECT_EQ(box->text(), "DIECI");
  QTest::keyClick(box, Qt::Key_Return);

  EXPECT_EQ(text("EtichettaEsatti"), " 1");
  EXPECT_EQ(text("EtichettaErrati"), "0");
  EXPECT_TRUE(host.widgetOf(current(), {"ComandoIconaSi"})->isVisible());
  EXPECT_FALSE(host.widgetOf(current(), {"ComandoIconaNo"})->isVisible());
  auto* avanti = widget<ui::qt::CaptionButton>("BottoneAvanti");
  EXPECT_TRUE(avanti->isVisible());
  EXPECT_TRUE(avanti->isEnabled());
  EXPECT_FALSE(box->isEnabled());
  EXPECT_EQ(box->text(), "DIECI");

  // The keyboard has moved on to "avanti": Space asks the next question.
  EXPECT_EQ(avanti->window()->focusWidget(), avanti);
  random.script({0.0, ScriptedRandom::value(3, 10, 1)});
  QTest::keyClick(avanti, Qt::Key_Space);
  EXPECT_TRUE(box->isEnabled());
  EXPECT_EQ(box->text(), "");
  EXPECT_FALSE(avanti->isEnabled());
  EXPECT_TRUE(host.widgetOf(current(), {"pal_u", 2})->isVisible());
  EXPECT_FALSE(host.widgetOf(current(), {"pal_u", 3})->isVisible());
  EXPECT_EQ(box->window()->focusWidget(), box);
}

}  // namespace
