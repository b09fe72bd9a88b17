/*
 * Pins down how typed answers are read and compared, by running tables of texts through the
 * functions and checking the exact results. LeggiNumero reads a number from the start of a text,
 * LeggiCifre gathers its digits wherever they stand, and ParolaUguale compares words.
 * SoloMaiuscole is checked code by code as a filter for single characters. The functions are
 * called on their own, with no screen and no state carried between cases.
 */
#include "core/frame/risposte.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace quorina {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Reading {
  std::string text;
  double value;
};

TEST(LeggiNumero, ReadsTheNumberAtTheStartOfTheText) {
  // Spaces, tabs and newlines are skipped even between digits, but a carriage return stops the
  // reading. D works like E as the exponent mark, and an unfinished exponent is dropped, so "1e+"
  // is 1. &H and &O read hexadecimal and octal: "&O178" stops at the 8 and gives 1 * 8 + 7 = 15.
  // Where no number starts, the result is 0.
  const Reading cases[] = {
      {"7", 7},      {" 7", 7},    {"7 ", 7},      {"07", 7},      {"+7", 7},      {"7.", 7},
      {"7.0", 7},    {"7a", 7},    {"7,5", 7},     {"1 0", 10},    {"1\t0\n", 10}, {"\n 1 \t 0", 10},
      {"1e1", 10},   {"1E1", 10},  {"1D1", 10},    {"1d1", 10},    {"&HA", 10},    {"&ha", 10},
      {"&hFf", 255}, {"&O17", 15}, {"&o17", 15},   {"&O178", 15},  {"&H1G", 1},    {"7.5", 7.5},
      {".5", 0.5},   {"-7", -7},   {"2.5E+1", 25}, {"25d-1", 2.5}, {"1e-1", 0.1},  {"1.2.3", 1.2},
      {"7e1.5", 70}, {"1e", 1},    {"1e+", 1},     {"1D-", 1},     {"1ee1", 1},    {"a7", 0},
      {"sette", 0},  {" ", 0},     {"", 0},        {"-", 0},       {"+", 0},       {".", 0},
      {"-.", 0},     {"+-7", 0},   {"-&HA", 0},    {"&H", 0},      {"&O", 0},      {"&O8", 0},
      {"&", 0},      {"&7", 0},    {"&X1", 0},     {"e1", 0},      {"\r7", 0},
  };
  for (const Reading& c : cases) {
    // The comparison is exact, so "1e-1" has to give the very same double as the literal 0.1.
    EXPECT_EQ(LeggiNumero(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(LeggiNumero, RoundsNumbersBeyondADoubleToInfinityOrZero) {
  const std::string zeros400(400, '0');
  const std::string nines400(400, '9');
  // Long texts must be judged by their whole value, not by digits or exponent alone. A 1 at the
  // 401st decimal place times 10^401 is 1, and a zero stays 0 under a huge exponent.
  const Reading cases[] = {
      {"1e400", kInfinity},
      {"-1e400", -kInfinity},
      {"1D99999999999999999999999999", kInfinity},
      {nines400, kInfinity},
      {"&H" + std::string(300, 'F'), kInfinity},
      {"&O" + std::string(400, '7'), kInfinity},
      {"1e-400", 0},
      {"1e-99999999999999999999999999", 0},
      {"0e99999999999", 0},
      {"0." + zeros400 + "1e401", 1},
      {"1" + zeros400 + "e-400", 1},
      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
      {"1.7976931348623159e308", kInfinity},
      {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
      {"&HFFFFFFFFFFFFF", 4503599627370495.0},
      {"&O777", 511},
      {"9007199254740993", 9007199254740992.0},  // 2^53 + 1 rounds to even
  };
  for (const Reading& c : cases) {
    EXPECT_EQ(LeggiNumero(c.text), c.value) << '"' << c.text.substr(0, 40) << '"';
  }
}

TEST(LeggiCifre, ReadsOnlyTheDigitsOfTheText) {
  // Signs, points and exponent letters simply vanish, so "4.5" gives 45 and "1e1" gives 11. The
  // literal with multi-byte characters is split before the 7, which would otherwise be read as
  // part of the hex escape.
  const Reading cases[] = {
      {"7", 7},
      {" 7 ", 7},
      {"07", 7},
      {"-7", 7},
      {"7a", 7},
      {"4.5", 45},
      {"4,5", 45},
      {"1 0", 10},
      {"1e1", 11},
      {"&HA", 0},
      {"sette", 0},
      {"", 0},
      {"\xC3\xA0"
       "7\xE2\x82\xAC",
       7},  // "à7€": the bytes of multi-byte characters are dropped
      {std::string(400, '9'), kInfinity},
  };
  for (const Reading& c : cases) {
    EXPECT_EQ(LeggiCifre(c.text), c.value) << '"' << c.text.substr(0, 40) << '"';
  }
}

TEST(ParolaUguale, ComparesTheTextWithoutOuterBlanks) {
  struct Case {
    std::string_view text;
    std::string_view expected;
    bool equal;
  };
  // Only spaces at the ends are dropped: a tab or newline there still makes the words differ, as
  // do an inner space and small letters. A text of blanks equals the empty word.
  const Case cases[] = {
      {"SETTE", "SETTE", true},
      {" SETTE ", "SETTE", true},
      {"   SETTE", "SETTE", true},
      {"SETTE.", "SETTE", false},
      {"sette", "SETTE", false},
      {"Sette", "SETTE", false},
      {"DICI ASSETTE", "DICIASSETTE", false},
      {"SETT", "SETTE", false},
      {"SETTEE", "SETTE", false},
      {"\tSETTE", "SETTE", false},
      {"SETTE\n", "SETTE", false},
      {"", "SETTE", false},
      {"   ", "SETTE", false},
      {"   ", "", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParolaUguale(c.text, c.expected), c.equal) << '"' << c.text << "\" vs \"" << c.expected << '"';
  }
}

TEST(SoloMaiuscole, TurnsSmallLettersIntoCapitals) {
  for (char16_t code = u'a'; code <= u'z'; ++code) {
    // Capitals lie 32 below the small letters: 97 for a becomes 65 for A.
    EXPECT_EQ(SoloMaiuscole(code), code - 32) << static_cast<int>(code);
  }
}

TEST(SoloMaiuscole, LetsEveryOtherCodeThrough) {
  // Includes the codes just outside the letter ranges (64, 91, 96 and 123) and the accented small
  // letters 224 and 0x00E8, which must stay unchanged.
  const char16_t codes[] = {0, 8, 13, 32, 48, 57, 64, 65, 90, 91, 96, 123, 127, 224, 0x00E8, 0xFFFF};
  for (char16_t code : codes) {
    EXPECT_EQ(SoloMaiuscole(code), code) << static_cast<int>(code);
  }
}

}  // namespace
}  // namespace quorina
