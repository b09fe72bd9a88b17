// The scattered-units reader in words through real widgets: the squares move
// to the places drawn for them, and the child types the count.

#include <QLineEdit>

#include "shells/qt/support/e2e_fixture.h"

namespace {

using testing_support::ScriptedRandom;

class ScatteredUnitsReadersThroughQt : public qt_testing::ExerciseThroughQt {
 protected:
  QWidget* square(int index) { return host.widgetOf(current(), {"Unita", index}); }
};

TEST_F(ScatteredUnitsReadersThroughQt, CountingThreeScatteredSquares) {
  // Three squares; places 1 to 6 take Unita(5), (2), (0), (8), (1), (7), with
  // a redraw on Unita(5); the right column takes 3, 4 and 6.
  openFromMenu("Command7",
               {0.0, ScriptedRandom::value(3, 9, 1), ScriptedRandom::value(5, 9), ScriptedRandom::value(5, 9),
                ScriptedRandom::value(2, 9), ScriptedRandom::value(0, 9), ScriptedRandom::value(8, 9),
                ScriptedRandom::value(1, 9), ScriptedRandom::value(7, 9)});
  ASSERT_EQ(current().name(), "Form2");
  EXPECT_EQ(random.remaining(), 0u);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(square(i)->isVisible(), i < 3) << i;
  // Unita(2) under Unita(5) in the first column, Unita(0) below it; Unita(1)
  // at the middle of the second column, to the right of Unita(2).
  const QPoint first = square(5)->pos();
  EXPECT_EQ(square(2)->pos().x(), first.x());
  EXPECT_GT(square(2)->pos().y(), first.y());
  EXPECT_EQ(square(0)->pos().x(), first.x());
  EXPECT_GT(square(0)->pos().y(), square(2)->pos().y());
  EXPECT_GT(square(1)->pos().x(), first.x());
  EXPECT_EQ(square(1)->pos().y(), square(2)->pos().y());

  auto* box = widget<QLineEdit>("Text1");
  EXPECT_EQ(box->window()->focusWidget(), box);
  random.script({0.0});  // the cheer
  QTest::keyClicks(box, "tre");
  EXPECT_EQ(box->text(), "TRE");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(text("EtichettaEsatti"), " 1");
  EXPECT_FALSE(box->isEnabled());
  EXPECT_TRUE(widget<ui::qt::CaptionButton>("BottoneAvanti")->isEnabled());
}

}  // namespace
