// The unit-square builder with ten bars through real widgets: the child
// clicks "Unità" and "Decine", starts again with "Ricomincia" and confirms.

#include "shells/qt/support/e2e_fixture.h"

namespace {

using testing_support::ScriptedRandom;

class UnitSquareBuildersThroughQt : public qt_testing::ExerciseThroughQt {};

TEST_F(UnitSquareBuildersThroughQt, BuildingTenWithTheMouse) {
  openFromMenu("Command3", {0.0, ScriptedRandom::value(10, 11)});  // Form9 asks for 10
  ASSERT_EQ(current().name(), "Form9");
  EXPECT_EQ(text("EtichettaNumero"), "DIECI");

  for (int i = 0; i < 10; ++i) click("BottoneUnita");
  EXPECT_EQ(shownCount("Unita", 9), 9);
  click("BottoneConferma");
  EXPECT_EQ(text("EtichettaErrati"), " 1");
  EXPECT_EQ(shownCount("Unita", 9), 9);

  click("BottoneRicomincia");
  EXPECT_EQ(shownCount("Unita", 9), 0);
  click("BottoneDecine");
  EXPECT_EQ(shownCount("Decine", 2), 1);
  EXPECT_TRUE(widget<QWidget>("Decine", 0)->isVisible());
  random.script({0.0});  // the cheer
  click("BottoneConferma");
  EXPECT_EQ(text("EtichettaEsatti"), " 1");
  EXPECT_FALSE(widget<ui::qt::CaptionButton>("BottoneConferma")->isEnabled());
  EXPECT_TRUE(widget<ui::qt::CaptionButton>("BottoneAvanti")->isEnabled());

  click("BottoneUnita");  // the pieces still move while waiting
  EXPECT_EQ(shownCount("Unita", 9), 1);

  random.script({0.0, ScriptedRandom::value(3, 11)});
  click("BottoneAvanti");
  EXPECT_EQ(text("EtichettaNumero"), "TRE");
  EXPECT_EQ(shownCount("Unita", 9) + shownCount("Decine", 2), 0);
  EXPECT_TRUE(widget<ui::qt::CaptionButton>("BottoneConferma")->isEnabled());
  EXPECT_FALSE(widget<ui::qt::CaptionButton>("BottoneAvanti")->isEnabled());
}

}  // namespace
