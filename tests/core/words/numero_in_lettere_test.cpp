/*
 * Checks the Italian names that NumeroInLettere gives to fixed-point numbers, where 10000 stands
 * for one. Two tables compare exact names, scaling each whole number before the call. A sweep then
 * looks for empty, malformed or repeated names over a long range, and the last tests cover the
 * 16-bit conversion and the extreme inputs.
 */
#include "core/words/numero_in_lettere.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>

namespace quorina {
namespace {

// Holds the number before scaling, in 64 bits because the tables reach 999999999999.
struct Name {
  std::int64_t whole;
  const char* name;
};

TEST(NumeroInLettere, NamesTheNumbersOfTheExercisesAndTheWorkedResults) {
  const Name cases[] = {
      {0, "ZERO"},
      {1, "UNO"},
      {2, "DUE"},
      {3, "TRE"},
      {4, "QUATTRO"},
      {5, "CINQUE"},
      {6, "SEI"},
      {7, "SETTE"},
      {8, "OTTO"},
      {9, "NOVE"},
      {10, "DIECI"},
      {11, "UNDICI"},
      {17, "DICIASSETTE"},
      {20, "VENTI"},
      {21, "VENTUNO"},
      {23, "VENTITRE"},
      {28, "VENTOTTO"},
      {100, "CENTO"},
      {101, "CENTOUNO"},
      {180, "CENTOOTTANTA"},
      {1000, "MILLE"},
      {1001, "MILLEUNO"},
      {2000, "DUEMILA"},
      {21000, "VENTUNOMILA"},
      {1000000, "UNMILIONE"},
      {1001000, "UNMILIONEMILLE"},
      {2000000, "DUEMILIONI"},
      {1000000000, "UNMILIARDO"},
  };
  for (const Name& c : cases) {
    EXPECT_EQ(NumeroInLettere(c.whole * kFixedPointOne), c.name) << c.whole;
  }
}

// Tens lose their last vowel before UNO and OTTO, as in OTTANTUNO, but CENTO keeps its own, as in
// CENTOOTTO. A group of one is MILLE, UNMILIONE or UNMILIARDO, so 2001001001 reads DUEMILIARDI,
// UNMILIONE, MILLE, UNO.
TEST(NumeroInLettere, ElidesOnlyWhereTheRulesSay) {
  const Name cases[] = {
      {19, "DICIANNOVE"},
      {30, "TRENTA"},
      {38, "TRENTOTTO"},
      {81, "OTTANTUNO"},
      {99, "NOVANTANOVE"},
      {108, "CENTOOTTO"},
      {111, "CENTOUNDICI"},
      {200, "DUECENTO"},
      {921, "NOVECENTOVENTUNO"},
      {11000, "UNDICIMILA"},
      {101000, "CENTOUNOMILA"},
      {121000, "CENTOVENTUNOMILA"},
      {1000001, "UNMILIONEUNO"},
      {21000000, "VENTUNOMILIONI"},
      {1000000001, "UNMILIARDOUNO"},
      {1001000000, "UNMILIARDOUNMILIONE"},
      {2001001001, "DUEMILIARDIUNMILIONEMILLEUNO"},
      {999999999999,
       "NOVECENTONOVANTANOVEMILIARDINOVECENTONOVANTANOVEMILIONINOVECENTONOVANTANOVEMILANOVECENTONOVANTANOVE"},
  };
  for (const Name& c : cases) {
    EXPECT_EQ(NumeroInLettere(c.whole * kFixedPointOne), c.name) << c.whole;
  }
}

TEST(NumeroInLettere, GivesEveryNumberItsOwnNameOfCapitalLetters) {
  std::unordered_map<std::string, std::int64_t> seen;
  for (std::int64_t n = 0; n < 200000; ++n) {
    const std::string name = NumeroInLettere(n * kFixedPointOne);
    ASSERT_FALSE(name.empty()) << n;
    ASSERT_EQ(name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << n;
    // emplace leaves an existing entry alone, so on a clash at->second is the earlier number with
    // the same name.
    const auto [at, fresh] = seen.emplace(name, n);
    ASSERT_TRUE(fresh) << name << " names both " << at->second << " and " << n;
  }
}

TEST(NumeroInLettere, TakesSixteenBitNumbersThroughFixedPoint) {
  EXPECT_EQ(ToFixedPoint(7), 70000);
  // 32767 times 10000 is far beyond 16 bits, so the scaling has to happen in a wider type.
  EXPECT_EQ(ToFixedPoint(std::numeric_limits<std::int16_t>::max()), 327670000);
  EXPECT_EQ(ToFixedPoint(std::numeric_limits<std::int16_t>::min()), -327680000);
  EXPECT_EQ(NumeroInLettere(ToFixedPoint(10)), "DIECI");
}

TEST(NumeroInLettere, IsDefinedForValuesTheProgramNeverPasses) {
  // A fraction is ignored; negative numbers have no groups to name.
  EXPECT_EQ(NumeroInLettere(70001), "SETTE");
  // 7.9999 is cut to 7, not rounded to 8; likewise 0.9999 below gives ZERO.
  EXPECT_EQ(NumeroInLettere(79999), "SETTE");
  EXPECT_EQ(NumeroInLettere(9999), "ZERO");
  EXPECT_EQ(NumeroInLettere(-70000), "ZERO");
  // This value has no positive counterpart in 64 bits, so it cannot be handled by flipping its
  // sign.
  EXPECT_EQ(NumeroInLettere(std::numeric_limits<std::int64_t>::min()), "ZERO");
  // Past the milliards the top group keeps growing.
  EXPECT_EQ(NumeroInLettere(1000000000000 * kFixedPointOne), "DIECICENTOMILIARDI");
  // The whole part is 922337203685477, which leaves 922337 in the milliards group; only the form
  // of the name is checked.
  const std::string largest = NumeroInLettere(std::numeric_limits<std::int64_t>::max());
  EXPECT_FALSE(largest.empty());
  EXPECT_EQ(largest.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << largest;
}

}  // namespace
}  // namespace quorina
