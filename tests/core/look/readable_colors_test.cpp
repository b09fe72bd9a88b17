// Captions that read on any colour: contrast as the accessibility guidelines
// measure it, an outline below 3:1, black or white on a button's own face.

#include "core/look/readable_colors.h"

#include <gtest/gtest.h>

#include "core/frame/tavolozza.h"
#include "core/model/controls.h"

namespace {

constexpr ui::Color kBlack = 0x000000, kWhite = 0xFFFFFF, kBlue = 0x0000FF, kRed = 0xFF0000,
                    kYellow = 0xFFFF00;

struct RatioCase {
  ui::Color a, b;
  double ratio;
};

TEST(ContrastTest, IsMeasuredAsTheGuidelinesDo) {
  for (const RatioCase& k :
       {RatioCase{kBlack, kWhite, 21.0}, RatioCase{kWhite, kWhite, 1.0}, RatioCase{kBlack, kBlue, 2.44},
        RatioCase{kBlue, kBlack, 2.44}, RatioCase{kWhite, kBlue, 8.59}, RatioCase{kBlack, kRed, 5.25},
        RatioCase{kWhite, kRed, 4.0}, RatioCase{0x777777, kWhite, 4.48}})
    EXPECT_NEAR(ui::contrastRatio(k.a, k.b), k.ratio, 0.01) << std::hex << k.a << " on " << k.b;
}

// An empty outline means that the text reads on its background as it is.
struct OutlineCase {
  const char* what;
  ui::Color text, background;
  std::optional<ui::Color> outline;
};

class OutlineTest : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(OutlineTest, OnlyBelowThreeToOne) {
  EXPECT_EQ(ui::outlineFor(GetParam().text, GetParam().background), GetParam().outline) << GetParam().what;
}

// Black on blue has 2.44 to 1 and gets an outline; white on blue has 8.59 and goes without.
INSTANTIATE_TEST_SUITE_P(Colours, OutlineTest,
                         ::testing::Values(OutlineCase{"black on blue: white", kBlack, kBlue, kWhite},
                                           OutlineCase{"black on yellow reads", kBlack, kYellow,
                                                       std::nullopt},
                                           OutlineCase{"white on yellow: black", kWhite, kYellow, kBlack},
                                           OutlineCase{"white on blue reads", kWhite, kBlue, std::nullopt},
                                           OutlineCase{"black on black: white", kBlack, kBlack, kWhite},
                                           // Mid grey stands out a little more from white than from black.
                                           OutlineCase{"grey on grey: white", 0x808080, 0x909090, kWhite}));

// Walks the palettes of the numbered screens with black text. A number without a palette, such as
// 23 or 24, gives null and is passed over.
TEST(OutlineTest, EveryPaletteColourReadsWithItsOutline) {
  int colours = 0;
  for (int n = 1; n <= 28; ++n)
    if (const quorina::Tavolozza* palette = quorina::TavolozzaDi("Form" + std::to_string(n)))
      for (const ui::Color background : *palette) {
        ++colours;
        const std::optional<ui::Color> outline = ui::outlineFor(kBlack, background);
        const double plain = ui::contrastRatio(kBlack, background);
        // With an outline, the better of text and outline has to reach 3: on a blue background
        // black has only 2.44, but the white outline has 8.59.
        EXPECT_GE(outline ? std::max(plain, ui::contrastRatio(*outline, background)) : plain, 3.0)
            << std::hex << background;
      }
  // Without this count the test would pass with no palette found at all.
  EXPECT_GT(colours, 0);
}

TEST(CaptionOnTest, BlackOrWhiteWhicheverStandsOutMore) {
  EXPECT_EQ(ui::captionOn(kBlue), kWhite);  // 8.6:1, black would be 2.4:1
  EXPECT_EQ(ui::captionOn(kRed), kBlack);   // 5.3:1, white would be 4:1
  EXPECT_EQ(ui::captionOn(kWhite), kBlack);
  EXPECT_EQ(ui::captionOn(kBlack), kWhite);
}

struct CaptionCase {
  const char* what;
  ui::Control control;
  std::optional<ui::Color> outline;
};

// Works on a copy, so one plain control can serve several cases. An empty colour leaves the
// control without one of its own.
ui::Control coloured(ui::Control c, std::optional<ui::Color> fore, std::optional<ui::Color> back) {
  c.foreColor = fore;
  c.backColor = back;
  return c;
}

class CaptionOutlineTest : public ::testing::TestWithParam<CaptionCase> {};

// On a blue screen, with the desktop's text black.
TEST_P(CaptionOutlineTest, AgainstItsOwnColourOrTheScreens) {
  // With no colours of its own, a label here stands at 2.44 to 1, below the limit.
  EXPECT_EQ(ui::captionOutline(GetParam().control, kBlue, kBlack), GetParam().outline) << GetParam().what;
}

const ui::Font kFont = ui::arial(12);

// A label and an option are drawn on the screen, so the blue counts; a back colour of their own
// replaces it. Button and text box do not let the screen through, and black on their own face
// needs no outline.
INSTANTIATE_TEST_SUITE_P(
    Controls, CaptionOutlineTest,
    ::testing::Values(CaptionCase{"a label in the desktop's text on the screen's blue",
                                  coloured(ui::label({"L"}, "", {}, kFont), {}, {}), kWhite},
                      CaptionCase{"a label on a yellow colour of its own",
                                  coloured(ui::label({"L"}, "", {}, kFont), {}, kYellow), std::nullopt},
                      CaptionCase{"a white label on the screen's blue",
                                  coloured(ui::label({"L"}, "", {}, kFont), kWhite, {}), std::nullopt},
                      CaptionCase{"an option on the screen's blue",
                                  coloured(ui::option({"O"}, "", {}, kFont), {}, {}), kWhite},
                      CaptionCase{"a button has its own face",
                                  coloured(ui::button({"B"}, "", {}, kFont), {}, {}), std::nullopt},
                      CaptionCase{"a text box has its own white",
                                  coloured(ui::textBox({"T"}, "", {}, kFont), {}, {}), std::nullopt}));

// A set text colour wins even where another would read better: yellow stays on blue, where white
// would be picked. Without one the face decides, and with neither colour the empty result leaves
// the choice to the desktop.
TEST(ButtonCaptionTest, ItsOwnElseWhatReadsOnItsFaceElseTheDesktops) {
  const ui::Control plain = ui::button({"B"}, "", {}, kFont);
  EXPECT_EQ(ui::buttonCaption(plain), std::nullopt);
  EXPECT_EQ(ui::buttonCaption(coloured(plain, {}, kBlue)), kWhite);
  EXPECT_EQ(ui::buttonCaption(coloured(plain, {}, kRed)), kBlack);
  EXPECT_EQ(ui::buttonCaption(coloured(plain, kYellow, kBlue)), kYellow);
  EXPECT_EQ(ui::buttonCaption(coloured(plain, kRed, {})), kRed);
}

}  // namespace
