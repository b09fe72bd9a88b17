// The design in twips on a window in pixels: one uniform factor, aspect kept,
// centred; edges rounded so that neighbours meet; 1 point is 20 twips.

#include "core/look/design_scale.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
  const char* what;
  ui::Rect client;
  int designWidth, designHeight;
  double pixelsPerTwip;
  ui::Point origin;
};

class DesignFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(DesignFitTest, TheLargestUniformScaleCentred) {
  const FitCase& k = GetParam();
  const ui::DesignScale scale = ui::DesignScale::fit(k.client, k.designWidth, k.designHeight);
  EXPECT_DOUBLE_EQ(scale.pixelsPerTwip(), k.pixelsPerTwip) << k.what;
  EXPECT_EQ(scale.origin(), k.origin) << k.what;
}

// The smaller of the two ratios wins, so that the whole design fits. At 1366 by 768 the height
// decides: 768 / 9000 makes 12000 twips 1024 pixels wide, and half of the remaining 342 is the
// left band of 171. A client or design without width gives a factor of 0, with the origin at the
// client's own corner.
INSTANTIATE_TEST_SUITE_P(
    Windows, DesignFitTest,
    ::testing::Values(FitCase{"a 4:3 design on a wide display: bands left and right",
                              {0, 0, 1366, 768},
                              12000,
                              9000,
                              768.0 / 9000,
                              {171, 0}},
                      FitCase{"a wide design on a 4:3 display: bands above and below",
                              {0, 0, 1024, 768},
                              15000,
                              7500,
                              1024.0 / 15000,
                              {0, 128}},
                      FitCase{"under a menu bar the design starts below it",
                              {0, 30, 800, 600},
                              12000,
                              9000,
                              800.0 / 12000,
                              {0, 30}},
                      FitCase{"at 4K", {0, 0, 3840, 2160}, 12000, 9000, 2160.0 / 9000, {624, 0}},
                      FitCase{"no room: nothing is drawn", {10, 20, 0, 600}, 12000, 9000, 0.0, {10, 20}},
                      FitCase{"no design: nothing is drawn", {0, 0, 800, 600}, 0, 9000, 0.0, {0, 0}}));

TEST(DesignScaleTest, NeighboursMeetWithNeitherGapNorOverlap) {
  const ui::DesignScale scale(1.0 / 7, {100, 50});
  // With 7 twips to a pixel, the 13 twips of each box are no whole number of pixels. Rounding the
  // edges and not the width keeps them joined: the box from 39 to 52 runs from pixel 6 to 7,
  // offset by 100.
  for (int left = 0; left < 200; left += 13) {
    const ui::Rect a = scale.rect({left, 0, 13, 13}, true);
    const ui::Rect b = scale.rect({left + 13, 0, 13, 13}, true);
    EXPECT_EQ(a.left + a.width, b.left) << left;
  }
  // With false the origin is left out, so 70 twips are 10 pixels; with true the point below adds
  // 100.
  const ui::Rect inFrame = scale.rect({70, 140, 700, 70}, false);
  EXPECT_EQ(inFrame.left, 10);
  EXPECT_EQ(inFrame.top, 20);
  EXPECT_EQ(inFrame.width, 100);
  EXPECT_EQ(inFrame.height, 10);
  EXPECT_EQ(scale.point(70, 140, true), (ui::Point{110, 70}));
}

TEST(DesignScaleTest, FontsLinesAndPicturesFollowTheScale) {
  const ui::DesignScale natural;  // one design pixel, one pixel
  // 12 points are 240 twips, and at 15 twips to a pixel that is 16 pixels; 8.25 points are 165
  // twips, or 11.
  EXPECT_EQ(natural.fontPixels(12), 16);
  EXPECT_EQ(natural.fontPixels(8.25), 11);
  EXPECT_EQ(natural.linePixels(1), 1);
  EXPECT_DOUBLE_EQ(natural.pixelsPerDesignPixel(), 1.0);
  const ui::DesignScale doubled(2.0 / ui::kTwipsPerPixel, {});
  EXPECT_EQ(doubled.fontPixels(12), 32);
  EXPECT_EQ(doubled.linePixels(3), 6);
  EXPECT_DOUBLE_EQ(doubled.pixelsPerDesignPixel(), 2.0);
  const ui::DesignScale tiny(0.001, {});
  // 165 twips at this factor are far less than a pixel, yet the text and the line keep at least 1.
  EXPECT_EQ(tiny.fontPixels(8.25), 1);
  EXPECT_EQ(tiny.linePixels(1), 1);
}

}  // namespace
