// Which control lies over which: labels, shapes, lines and pictures under the
// rest, a later row over an earlier one, a control brought to the front over all.

#include "core/model/stacking.h"

#include <gtest/gtest.h>

#include "core/model/controls.h"

namespace {

std::vector<ui::Control> mixedRows() {
  const ui::Font font = ui::arial(12);
  return {ui::button({"Bottone"}, "", {}, font), ui::label({"Etichetta"}, "", {}, font),
          ui::textBox({"Text1"}, "", {}, font),  ui::shape({"Forma"}, ui::ShapeKind::Circle, {}, 0),
          ui::option({"Scelta"}, "", {}, font),  ui::line({"Riga"}, 0, 0, 1, 1, 1),
          ui::picture({"Figura"}, "abaco", {}),  ui::frame({"Cornice"}, "", {}, font)};
}

TEST(StackingTest, LabelsShapesLinesAndPicturesLieUnderTheRestInRowOrder) {
  const ui::Stacking stacking(mixedRows());
  const std::vector<std::size_t> bottomUp = {1, 3, 5, 6, 0, 2, 4, 7};
  EXPECT_EQ(stacking.bottomUp(), bottomUp);
  EXPECT_TRUE(stacking.over(0, 1));  // a button over a label of a later row
  EXPECT_TRUE(stacking.over(7, 0));  // a later frame over an earlier button
  EXPECT_FALSE(stacking.over(0, 7));
  EXPECT_FALSE(stacking.over(1, 1));
}

TEST(StackingTest, AControlBroughtToTheFrontLiesOverEveryOther) {
  ui::Stacking stacking(mixedRows());
  stacking.bringToFront(1);
  stacking.bringToFront(3);
  const std::vector<std::size_t> bottomUp = {5, 6, 0, 2, 4, 7, 1, 3};
  EXPECT_EQ(stacking.bottomUp(), bottomUp);
  EXPECT_TRUE(stacking.over(1, 7));
  EXPECT_TRUE(stacking.over(3, 1));
  // A row it does not hold changes nothing, and lies under all.
  stacking.bringToFront(42);
  EXPECT_EQ(stacking.bottomUp(), bottomUp);
  EXPECT_TRUE(stacking.over(5, 42));
  EXPECT_FALSE(stacking.over(42, 5));
}

}  // namespace
