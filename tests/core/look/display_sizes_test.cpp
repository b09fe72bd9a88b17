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

// The window's 2160 / 200 is 10.8, cut to 10, and 768 / 200 gives 3. On the 60 by 45 square the
// control's size limits the mark to 4, and 3 is the least, as a window of 400 would give only 2.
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
  int width, height, desktop;
  ui::DisplayText text;
  int pixels;
};

class DisplayTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(DisplayTextTest, GrowsWithTheDisplayNeverBelowTheDesktopNorBeyondItsWidth) {
  const TextCase& k = GetParam();
  EXPECT_EQ(ui::displayTextPixels(k.width, k.height, k.desktop, k.text), k.pixels) << k.what;
}

// Menu text is a 48th of the height: 768 gives 16 and 2160 gives 45. On a tall page the height
// counts as no more than three quarters of the width, so 2160 by 3840 is taken as 1620 high and
// gives 33. The title's floor is higher, 13 and a quarter of it, cut to 16. A display of 0 by 0
// falls back on the desktop's size.
INSTANTIATE_TEST_SUITE_P(
    Displays, DisplayTextTest,
    ::testing::Values(
        TextCase{"the menu bar on a laptop", 1366, 768, 13, ui::kMenuText, 16},
        TextCase{"the menu bar at 4K", 3840, 2160, 13, ui::kMenuText, 45},
        TextCase{"a message at full HD", 1920, 1080, 13, ui::kMessageText, 24},
        TextCase{"the title on a small page: a quarter above the desktop's", 640, 480, 13, ui::kTitleText,
                 16},
        TextCase{"the title at 4K", 3840, 2160, 13, ui::kTitleText, 60},
        TextCase{"a tablet held tall: as on a landscape page as wide", 800, 1280, 13, ui::kTitleText, 16},
        TextCase{"a tall 4K screen: as on a landscape one as wide", 2160, 3840, 13, ui::kMenuText, 33},
        TextCase{"a square page keeps to its width", 1024, 1024, 13, ui::kMenuText, 16},
        TextCase{"no display yet: the desktop's size", 0, 0, 13, ui::kMenuText, 13}));

}  // namespace
