/*
 * Pins the background palettes screen by screen and the draw that picks a colour from them. Each
 * expected palette is the standard one, as it is or with a few entries replaced, and is compared
 * whole with what TavolozzaDi returns for the screen's name. CaricaColori is then run on a small
 * probe screen, first with scripted draws for the exact entry and then with a seeded generator for
 * the shares. A screen whose name has no palette gets null, keeps its background and takes no
 * draw.
 */
#include "core/frame/tavolozza.h"

#include <gtest/gtest.h>

#include <map>

#include "core/support/scripted_random.h"

namespace {

using quorina::Tavolozza;
using quorina::TavolozzaDi;

// The draw is an index into this list, so order and repeats both count: 0xFFC0FF stands at entries
// 14 and 15 and comes up twice as often.
constexpr Tavolozza kStandard = {0xFFC0C0, 0xFF8080, 0xFF0000, 0xFFC080, 0xFF8000, 0xFFFFC0,
                                 0xFFFF00, 0xC04000, 0x80FF80, 0x00C000, 0xC0FFFF, 0x00FFFF,
                                 0xC0C0FF, 0xFFC0FF, 0xFFC0FF, 0xE0E0E0, 0x0000FF, 0xFF00FF};

// Entries count from 1, so key 17 writes index 16. Keys must lie between 1 and 18, as the index is
// not checked.
Tavolozza with(std::map<int, ui::Color> entries) {
  Tavolozza t = kStandard;
  for (auto [entry, colour] : entries) t[static_cast<std::size_t>(entry - 1)] = colour;
  return t;
}

TEST(Tavolozza, EveryScreenHasItsRow) {
  const Tavolozza noBlue = with({{17, 0xFFC0FF}});
  const Tavolozza noRedNoBlue = with({{3, 0xFFC0C0}, {17, 0xFFC0FF}});
  const std::map<std::string, Tavolozza> expected = {
      {"FormAvvio", kStandard},
      {"FormMenu", kStandard},
      {"Form15", kStandard},
      {"Form16", kStandard},
      {"Form18", kStandard},
      {"Form25", kStandard},
      {"Form26", kStandard},
      {"Form27", kStandard},
      {"Form1", noBlue},
      {"Form2", noBlue},
      {"Form3", noBlue},
      {"Form4", noBlue},
      {"Form5", noBlue},
      {"Form6", noBlue},
      {"Form28", noBlue},
      {"Form7", noRedNoBlue},
      {"Form8", noRedNoBlue},
      {"Form9", noRedNoBlue},
      {"Form10", noRedNoBlue},
      {"Form11", noRedNoBlue},
      {"Form12", noRedNoBlue},
      {"Form13", noRedNoBlue},
      {"Form14", noRedNoBlue},
      {"Form17", noRedNoBlue},
      {"Form19", noRedNoBlue},
      {"Form22", with({{3, 0xFFC0C0}, {6, 0x00FFFF}, {17, 0xFFC0FF}})},
      {"Form20", with({{3, 0xFFC0C0}, {6, 0x00FFFF}, {10, 0xFFFF00}, {17, 0xFFC0FF}})},
      {"FormBarreSottraz", with({{3, 0xFFC0C0}, {6, 0x00FFFF}, {10, 0xFFFF00}, {17, 0xFFC0FF}})},
  };
  for (const auto& [screen, palette] : expected) {
    const Tavolozza* actual = TavolozzaDi(screen);
    // Ends the test before a null pointer would be read below.
    ASSERT_NE(actual, nullptr) << screen;
    EXPECT_EQ(*actual, palette) << screen;
  }
  // The two number-line screens keep a fixed background.
  EXPECT_EQ(TavolozzaDi("Form23"), nullptr);
  EXPECT_EQ(TavolozzaDi("Form24"), nullptr);
}

class Probe : public ui::Screen {
 public:
  // The name selects the palette, and 0x123456 is in none of those above, so a repaint can't go
  // unnoticed.
  explicit Probe(const std::string& name) : Screen(ui::fullScreen(name, 100, 100, 0x123456, "")) {}
};

TEST(CaricaColori, OneDrawPicksTheEntry) {
  Probe screen("Form14");
  for (int entry = 1; entry <= 18; ++entry) {
    testing_support::ScriptedRandom random;
    random.scriptDraw(entry - 1, 18);
    quorina::CaricaColori(screen, random);
    EXPECT_EQ(screen.properties().background, (*TavolozzaDi("Form14"))[static_cast<std::size_t>(entry - 1)]);
    EXPECT_EQ(random.draws(), 1u);
  }
}

TEST(CaricaColori, FixedBackgroundScreensDrawNothing) {
  Probe screen("Form23");
  testing_support::ScriptedRandom random;
  quorina::CaricaColori(screen, random);
  EXPECT_EQ(screen.properties().background, 0x123456u);
  EXPECT_EQ(random.draws(), 0u);
}

// Over many draws with a real generator, the repeated entries show up as often
// as their share of the palette says.
std::map<ui::Color, int> histogram(const std::string& screenName, int draws) {
  Probe screen(screenName);
  ui::ClockRandom random(2026);
  std::map<ui::Color, int> seen;
  for (int i = 0; i < draws; ++i) {
    quorina::CaricaColori(screen, random);
    ++seen[screen.properties().background];
  }
  return seen;
}

TEST(CaricaColori, Form14NeverRedOrBluePaleRedTwiceAsOften) {
  // 36000 draws over 18 entries is 2000 for each. In this palette 0xFFC0C0 holds entries 1 and 3,
  // hence 4000, and 0xFFC0FF holds 14, 15 and 17, hence 6000.
  auto seen = histogram("Form14", 36000);
  EXPECT_EQ(seen.count(0xFF0000), 0u);
  EXPECT_EQ(seen.count(0x0000FF), 0u);
  EXPECT_NEAR(seen[0xFFC0C0], 4000, 300);
  EXPECT_NEAR(seen[0xFF8080], 2000, 250);
  EXPECT_NEAR(seen[0xFFC0FF], 6000, 350);
}

TEST(CaricaColori, StandardPalettePaleMagentaTwiceMagenta) {
  auto seen = histogram("FormMenu", 36000);
  EXPECT_NEAR(seen[0xFFC0FF], 4000, 300);
  EXPECT_NEAR(seen[0xFF00FF], 2000, 250);
  EXPECT_EQ(seen.size(), 17u);  // 18 entries, one colour twice
}

}  // namespace
