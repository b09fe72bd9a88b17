// Sizes that follow the display: the focus mark's breadth and the shell's own text.

#include "core/look/display_sizes.h"

#include <gtest/gtest.h>

namespace {

struct BreadthCase {
  const char* what;
  int window, width, height, breadth;
};

class FocusBreadthTest : public ::testing::TestWithParam<BreadthCase> {};

TEST_P(FocusBreadthTest, AboutATwoHundredthOfTheWindowNarrowerOnASmallControl) {
  const BreadthCase& k = GetParam();
  EXPECT_EQ(ui::focusBreadth(k.window, k.width, k.height), k.breadth) << k.what;
}

INSTANTIATE_TEST_SUITE_P(
    Displays, FocusBreadthTest,
    ::testing::Values(BreadthCase{"a button on a laptop", 768, 200, 80, 3},
                      BreadthCase{"a button at full HD", 1080, 300, 120, 5},
                      BreadthCase{"a button at 4K", 2160, 600, 240, 10},
                      BreadthCase{"a small square at 4K keeps room inside", 2160, 60, 45, 4},
                      BreadthCase{"a tiny control still shows a mark", 2160, 12, 12, 3},
                      BreadthCase{"a small window still shows a mark", 400, 200, 80, 3}));

struct TextCase {
  const char* what;
  int display, desktop;
  ui::DisplayText text;
  int pixels;
};

class DisplayTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(DisplayTextTest, GrowsWithTheDisplayNeverBelowTheDesktop) {
  const TextCase& k = GetParam();
  EXPECT_EQ(ui::displayTextPixels(k.display, k.desktop, k.text), k.pixels) << k.what;
}

INSTANTIATE_TEST_SUITE_P(
    Displays, DisplayTextTest,
    ::testing::Values(TextCase{"the menu bar on a laptop", 768, 13, ui::kMenuText, 16},
                      TextCase{"the menu bar at 4K", 2160, 13, ui::kMenuText, 45},
                      TextCase{"a message at full HD", 1080, 13, ui::kMessageText, 24},
                      TextCase{"the title on a small page: a quarter above the desktop's", 480, 13,
                               ui::kTitleText, 16},
                      TextCase{"the title at 4K", 2160, 13, ui::kTitleText, 60},
                      TextCase{"no display yet: the desktop's size", 0, 13, ui::kMenuText, 13}));

}  // namespace
