// The tens-and-units reader in words through real widgets: ten shows one bar
// and no square; the child types the name in small letters and presses Enter.

#include <QLineEdit>

#include "shells/qt/support/e2e_fixture.h"

namespace {

using testing_support::ScriptedRandom;

class TensAndUnitsReadersThroughQt : public qt_testing::ExerciseThroughQt {
 protected:
  // Looks the widget up on the current screen at each call, by name and index, so it serves for
  // the bars and the squares alike.
  bool visible(const std::string& name, int index) {
    return host.widgetOf(current(), {name, index})->isVisible();
  }
};

TEST_F(TensAndUnitsReadersThroughQt, ReadingTenAndThenEight) {
  openFromMenu("Command11", {0.0, ScriptedRandom::value(10, 10, 1)});
  ASSERT_EQ(current().name(), "Form10");
  EXPECT_TRUE(visible("Decine", 0));
  EXPECT_FALSE(visible("Decine", 1));
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(visible("Unita", i)) << i;
  auto* box = widget<QLineEdit>("Text1");

  // A wrong word first: it is put in capitals, counted as a mistake and left in the box.
  QTest::keyClicks(box, "nove");
  EXPECT_EQ(box->text(), "NOVE");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(text("EtichettaErrati"), " 1");
  EXPECT_EQ(box->text(), "NOVE");

  // Empties the box in one step, or the next word would follow "NOVE".
  box->clear();
  random.script({0.0});  // the cheer
  // The blank in front is typed on purpose: the answer still counts as right.
  QTest::keyClicks(box, " dieci");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(text("EtichettaEsatti"), " 1");
  auto* avanti = widget<ui::qt::CaptionButton>("BottoneAvanti");
  EXPECT_TRUE(avanti->isEnabled());
  EXPECT_FALSE(box->isEnabled());

  random.script({0.0, ScriptedRandom::value(8, 10, 1)});
  click("BottoneAvanti");
  EXPECT_FALSE(visible("Decine", 0));
  // Eight is below ten, so the bar goes and squares 0 to 7 show. Index 8, the ninth square, stays
  // hidden.
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(visible("Unita", i)) << i;
  EXPECT_FALSE(visible("Unita", 8));
  EXPECT_TRUE(box->isEnabled());
  EXPECT_EQ(box->text(), "");
}

}  // namespace
