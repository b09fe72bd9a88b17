// The abacus builder through real widgets: beads go on with the left
// button and come off with the right one, then "Conferma" judges.

#include "shells/qt/support/e2e_fixture.h"

namespace {

using testing_support::ScriptedRandom;

class AbacusBuilderThroughQt : public qt_testing::ExerciseThroughQt {
 protected:
  // Sends the press and the release with the same button, since the button decides whether a bead
  // goes on or comes off.
  void press(const std::string& rod, Qt::MouseButton button) {
    auto* target = widget<ui::qt::CaptionButton>(rod);
    QTest::mousePress(target, button);
    QTest::mouseRelease(target, button);
  }
};

TEST_F(AbacusBuilderThroughQt, BuildingTenWithTheMouse) {
  openFromMenu("Command26", {0.0, ScriptedRandom::value(10, 11)});  // Form12 asks for 10
  ASSERT_EQ(current().name(), "Form12");
  EXPECT_EQ(text("EtichettaNumero"), "DIECI");

  for (int i = 0; i < 3; ++i) press("Bot_u", Qt::LeftButton);
  EXPECT_EQ(shownCount("pal_u", 9), 3);
  // The middle button takes a bead off just as the right one does: 3 - 1 - 1 leaves 1, and it is
  // the bead with index 0.
  press("Bot_u", Qt::RightButton);
  press("Bot_u", Qt::MiddleButton);
  EXPECT_EQ(shownCount("pal_u", 9), 1);
  EXPECT_TRUE(widget<QWidget>("pal_u", 0)->isVisible());
  press("Bot_da", Qt::LeftButton);
  EXPECT_EQ(shownCount("pal_da", 2), 1);

  click("BottoneConferma");  // eleven
  EXPECT_EQ(text("EtichettaErrati"), " 1");
  // One ten and one unit made 11. Taking the unit off leaves 10, and the same question can be
  // confirmed again after the mistake.
  press("Bot_u", Qt::RightButton);
  click("BottoneConferma");
  EXPECT_EQ(text("EtichettaEsatti"), " 1");
  EXPECT_FALSE(widget<ui::qt::CaptionButton>("BottoneConferma")->isEnabled());
  EXPECT_TRUE(widget<ui::qt::CaptionButton>("BottoneAvanti")->isEnabled());
  // A wrong answer came first, so this also checks that only the face for the right one is left
  // showing.
  EXPECT_TRUE(widget<QWidget>("ComandoIconaSi")->isVisible());
  EXPECT_FALSE(widget<QWidget>("ComandoIconaNo")->isVisible());
}

}  // namespace
