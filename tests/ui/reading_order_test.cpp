// Tab follows reading order: rows from the top, left to right in a row, with
// controls that are only roughly aligned still read as one row.

#include "ui/reading_order.h"

#include <gtest/gtest.h>

namespace {

struct ReadingCase {
  const char* what;
  std::vector<ui::Rect> places;
  std::vector<std::size_t> expected;
};

class ReadingOrderTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ReadingOrderTest, ReadsRowByRowLeftToRight) {
  EXPECT_EQ(ui::readingOrder(GetParam().places), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ReadingOrderTest,
    ::testing::Values(
        ReadingCase{"a grid given column by column",
                    {{0, 0, 100, 100}, {0, 200, 100, 100}, {200, 0, 100, 100}, {200, 200, 100, 100}},
                    {0, 2, 1, 3}},
        // The bottom middle square of a row lies 15 twips lower: still the same row.
        ReadingCase{"a row with one control a little lower",
                    {{400, 0, 200, 200}, {0, 15, 200, 200}, {200, 0, 200, 200}, {0, 400, 200, 200}},
                    {1, 2, 0, 3}},
        ReadingCase{"a tall control beside two short ones",
                    {{300, 100, 100, 50}, {0, 0, 200, 400}, {300, 0, 100, 50}},
                    {1, 2, 0}},
        ReadingCase{"nothing", {}, {}}));

}  // namespace
