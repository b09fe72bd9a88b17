/*
 * Plays the exercise that asks for the sign between two numbers, with every draw scripted, and
 * checks the counts, the faces and the sign shown. A wrong sign adds to the wrong count and leaves
 * the question open. A right one either freezes the signs until "BottoneAvanti" is clicked or,
 * without the wait, goes straight on to a new pair. New draws must be scripted before the click
 * that moves on, because that click uses them.
 */
#include "core/exercises/sequence/comparison_drill.h"

#include "core/frame/tavolozza.h"
#include "exercise_fixture.h"

namespace {

using testing_support::Draw;
using testing_support::ExerciseFixture;

// The position is the index of the "Comando" button, and also of the text that Label3 shows after
// a right answer.
const char* const kSigns[] = {">", "<", "="};

class ComparisonDrill : public ExerciseFixture {
 protected:
  // The two numbers come before the colour.
  static std::vector<Draw> pair(int left, int right, int colour = 0) {
    // Eleven outcomes counted from 0 give numbers from 0 to 10.
    return {{left, 11}, {right, 11}, {colour, 18}};
  }
  void open(int left, int right, bool wait = true, int colour = 0) {
    ExerciseFixture::open("Command13", pair(left, right, colour), wait);
  }
  std::vector<bool> signsEnabled() {
    std::vector<bool> enabled;
    for (int i = 0; i < 3; ++i) enabled.push_back(control("Comando", i).enabled);
    return enabled;
  }
};

TEST_F(ComparisonDrill, OnlyTheRightSignCountsAndTheWaitShowsTheStatement) {
  struct Case {
    int left, right;
    int sign;  // the right sign button
  };
  const Case cases[] = {{7, 3, 0}, {3, 7, 1}, {4, 4, 2}, {0, 10, 1}, {10, 0, 0}, {0, 0, 2}, {10, 10, 2}};
  int colour = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.left) + " and " + std::to_string(c.right));
    // Steps of 7 modulo 18 give 7, 14, 3, 10, 17, 6 and 13, a different background for each case,
    // so a colour left from the case before would be noticed.
    colour = (colour + 7) % 18;
    open(c.left, c.right, true, colour);
    ASSERT_EQ(screen().name(), "Form15");
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(screen().properties().background, (*quorina::TavolozzaDi("Form15"))[colour]);
    EXPECT_EQ(caption("EtNumero", 0), std::to_string(c.left));
    EXPECT_EQ(caption("EtNumero", 1), std::to_string(c.right));

    int wrong = 0;
    for (int sign = 0; sign < 3; ++sign) {
      // The two wrong signs are tried first. For 7 and 3 the right index is 0, so 1 and 2 are
      // clicked and the wrong count ends at 2.
      if (sign == c.sign) continue;
      click("Comando", sign);
      ++wrong;
      EXPECT_EQ(caption("EtichettaErrati"), " " + std::to_string(wrong));
      EXPECT_TRUE(control("ComandoIconaNo").visible);
      EXPECT_EQ(signsEnabled(), (std::vector<bool>{true, true, true}));
      EXPECT_FALSE(control("Label3").visible);
      EXPECT_EQ(caption("EtNumero", 0), std::to_string(c.left));
    }
    click("Comando", c.sign);
    EXPECT_EQ(caption("EtichettaEsatti"), " 1");
    EXPECT_EQ(caption("EtichettaErrati"), " 2");
    EXPECT_TRUE(control("ComandoIconaSi").visible);
    EXPECT_FALSE(control("ComandoIconaNo").visible);
    EXPECT_TRUE(control("Label3").visible);
    EXPECT_EQ(caption("Label3"), kSigns[c.sign]);
    // With the signs off during the wait, the same question cannot be answered again.
    EXPECT_EQ(signsEnabled(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(control("BottoneAvanti").enabled);
    EXPECT_EQ(caption("EtNumero", 1), std::to_string(c.right));
  }
}

TEST_F(ComparisonDrill, AvantiHidesTheSignAndDrawsANewPair) {
  open(6, 2);
  click("Comando", 0);
  ASSERT_TRUE(control("Label3").visible);
  script(pair(1, 9, 4));
  click("BottoneAvanti");
  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_FALSE(control("Label3").visible);
  EXPECT_EQ(signsEnabled(), (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(control("BottoneAvanti").enabled);
  EXPECT_EQ(caption("EtNumero", 0), "1");
  EXPECT_EQ(caption("EtNumero", 1), "9");
  EXPECT_EQ(screen().properties().background, (*quorina::TavolozzaDi("Form15"))[4]);
  EXPECT_TRUE(control("ComandoIconaSi").visible);  // the faces keep the last verdict
  // 1 is less than 9, so index 1 is right; the count goes on from the first question instead of
  // starting over.
  click("Comando", 1);
  EXPECT_EQ(caption("EtichettaEsatti"), " 2");
  EXPECT_EQ(caption("Label3"), "<");
}

TEST_F(ComparisonDrill, AvantiStartsEnabledAndMovesOnWithoutCounting) {
  open(5, 5);
  EXPECT_TRUE(control("BottoneAvanti").visible);
  EXPECT_TRUE(control("BottoneAvanti").enabled);
  EXPECT_EQ(caption("EtichettaEsatti"), "0");
  EXPECT_EQ(caption("EtichettaErrati"), "0");
  EXPECT_TRUE(control("ComandoIconaNo").visible);
  script(pair(8, 1));
  // The button works before any answer, skipping the first question without a count or a sound;
  // after that it is off until a right answer.
  click("BottoneAvanti");
  EXPECT_EQ(caption("EtNumero", 0), "8");
  EXPECT_EQ(caption("EtichettaEsatti"), "0");
  EXPECT_TRUE(platform.played.empty());
  EXPECT_FALSE(control("BottoneAvanti").enabled);
}

TEST_F(ComparisonDrill, WithoutTheWaitARightSignMovesOnAndTheSignNeverShows) {
  open(2, 9, false);
  EXPECT_FALSE(control("BottoneAvanti").visible);
  // The cheer is drawn before the next pair, so it must be scripted first; otherwise the pair's
  // first draw would go to the cheer.
  script({{1, 4, 1}});  // the cheer
  script(pair(9, 2));
  click("Comando", 1);
  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_EQ(caption("EtichettaEsatti"), " 1");
  EXPECT_FALSE(control("Label3").visible);
  EXPECT_EQ(caption("EtNumero", 0), "9");
  EXPECT_EQ(caption("EtNumero", 1), "2");
  EXPECT_EQ(signsEnabled(), (std::vector<bool>{true, true, true}));
}

}  // namespace
