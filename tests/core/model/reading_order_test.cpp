// Tab follows reading order: rows from the top, left to right in a row, with
// controls that are only roughly aligned still read as one row, and a column
// of one control array read as one block.

#include "core/model/reading_order.h"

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

struct ColumnCase {
  const char* what;
  std::vector<ui::Rect> places;
  std::vector<ui::ControlId> ids;
  std::vector<std::size_t> expected;
};

class ColumnReadingTest : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnReadingTest, ReadsAColumnOfOneArrayAsOneBlock) {
  EXPECT_EQ(ui::readingOrder(GetParam().places, GetParam().ids), GetParam().expected) << GetParam().what;
}

// Number buttons 600 twips apart, a taller button beside the third, as on the ordering drill.
const std::vector<ui::Rect> kNumberColumn = {{120, 120, 2775, 500},
                                             {120, 720, 2775, 500},
                                             {120, 1320, 2775, 500},
                                             {120, 1920, 2775, 500},
                                             {7035, 1300, 1905, 1110}};

INSTANTIATE_TEST_SUITE_P(
    Layouts, ColumnReadingTest,
    ::testing::Values(
        ColumnCase{"a column of number buttons, then the button beside it",
                   kNumberColumn,
                   {{"Numero", 0}, {"Numero", 1}, {"Numero", 2}, {"Numero", 3}, {"Ricomincia"}},
                   {0, 1, 2, 3, 4}},
        ColumnCase{"the same places, but no array: rows",
                   kNumberColumn,
                   {{"A"}, {"B"}, {"C"}, {"D"}, {"Ricomincia"}},
                   {0, 1, 2, 4, 3}},
        // Three columns of options, the first a little out of line, given row by row.
        ColumnCase{"options in three columns",
                   {{1470, 1680, 855, 465},
                    {3720, 1680, 855, 465},
                    {5640, 1680, 855, 465},
                    {1440, 2640, 855, 465},
                    {3720, 2640, 855, 465},
                    {5640, 2640, 1215, 465}},
                   {{"Scelta", 0}, {"Scelta", 3}, {"Scelta", 6}, {"Scelta", 1}, {"Scelta", 4}, {"Scelta", 7}},
                   {0, 3, 1, 4, 2, 5}},
        ColumnCase{"a row of one array stays a row",
                   {{400, 0, 200, 200}, {0, 0, 200, 200}, {200, 0, 200, 200}},
                   {{"Asta", 2}, {"Asta", 0}, {"Asta", 1}},
                   {1, 2, 0}},
        ColumnCase{"another array between the members of a column stays out of it",
                   {{0, 0, 200, 200}, {0, 400, 200, 200}, {0, 200, 200, 200}},
                   {{"A", 0}, {"A", 1}, {"B", 0}},
                   {0, 1, 2}}));

}  // namespace
