/*
 * Checks the two number line screens, where one tick shows its number as a reference and the child
 * types the number of another tick marked in red. A right answer numbers that tick and asks for a
 * black one, until five have been found; then the line waits for "avanti" or, without the wait, is
 * drawn anew. The tests script each draw, including those that land on a red tick and have to be
 * repeated, and line() turns colours and labels into a short string that shows the whole state at
 * once.
 */
#include "core/exercises/sequence/number_line_drills.h"

#include "exercise_fixture.h"

namespace {

using testing_support::Draw;
using testing_support::ExerciseFixture;

constexpr ui::Color kRed = 0xFF0000;
constexpr ui::Color kBlack = 0x000000;

class NumberLineDrills : public ExerciseFixture {
 protected:
  // Form23 behind "Command28" has 11 ticks, Form24 behind "Command30" 6.
  void open(const std::string& button, const std::vector<Draw>& draws, bool wait = true) {
    ExerciseFixture::open(button, draws, wait);
  }
  quorina::LineaGraduata& form() { return dynamic_cast<quorina::LineaGraduata&>(screen()); }
  // Form23 numbers its ticks from 0 to 10, so tick and number agree. Form24 starts from a drawn
  // number, so the answer there is the tick plus the start.
  int ticks() { return screen().name() == "Form23" ? 11 : 6; }

  // One character a tick: '.' black without a number, '#' red with its
  // number, '?' red without one (the tick asked); '!' anything else.
  std::string line() {
    std::string state;
    for (int i = 0; i < ticks(); ++i) {
      const auto colour = control("Line2", i).lineColor;
      const bool numbered = control("Label3", i).visible;
      // A black tick that shows a number fits none of the expected states and falls through to
      // '!', as does a tick of a third colour, so either makes the comparison fail.
      if (colour == kBlack && !numbered)
        state += '.';
      else if (colour == kRed)
        state += numbered ? '#' : '?';
      else
        state += '!';
    }
    return state;
  }
  std::vector<std::string> numbers() {
    std::vector<std::string> shown;
    for (int i = 0; i < ticks(); ++i)
      if (control("Label3", i).visible) shown.push_back(caption("Label3", i));
    return shown;
  }
  // A right answer: the cheer, then the draws of the next tick.
  void right(const std::string& typed, const std::vector<Draw>& next) {
    // The cheer has to come before the draws of the next tick, in the order the answer uses them.
    // An empty `next` means that after the cheer nothing more may be drawn.
    script({{1, 4, 1}});
    script(next);
    answer(typed);
    EXPECT_EQ(random.remaining(), 0u);
  }
};

TEST_F(NumberLineDrills, Form23AsksFiveBlackTicksAndDrawsAgainOnRedOnes) {
  open("Command28", {{4, 11}, {7, 11}});  // the reference tick 4, then tick 7 asked
  ASSERT_EQ(screen().name(), "Form23");
  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_EQ(line(), "....#..?...");
  EXPECT_EQ(numbers(), (std::vector<std::string>{" 4"}));
  EXPECT_EQ(screen().focus(), (ui::ControlId{"Text1"}));

  answer("8");
  EXPECT_EQ(caption("EtichettaErrati"), " 1");
  // A wrong answer stays in the box and the same tick stays asked, while a right one empties the
  // box for the next tick.
  EXPECT_EQ(caption("Text1"), "8");
  EXPECT_EQ(line(), "....#..?...");

  struct Step {
    const char* typed;
    std::vector<Draw> next;  // the draws of the next tick asked
    const char* after;
  };
  // A draw that lands on a red tick is thrown away and made again. After 7 is found, ticks 4 and 7
  // are both red, so 4 and 7 are refused and 0 is taken. The list ends after the fifth tick, when
  // no draw may follow although five of the eleven ticks are still black.
  const Step steps[] = {
      {"7", {{4, 11}, {7, 11}, {0, 11}}, "?...#..#..."},  // 4 and 7 are red: drawn again
      {"0", {{10, 11}}, "#...#..#..?"},
      {"10", {{0, 11}, {3, 11}}, "#..?#..#..#"},
      {"3", {{9, 11}}, "#..##..#.?#"},
      {"9", {}, "#..##..#.##"},  // the fifth: no tick is asked
  };
  int found = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.typed);
    right(s.typed, s.next);
    EXPECT_EQ(form().TaccheTrovate, ++found);
    EXPECT_EQ(caption("EtichettaEsatti"), " " + std::to_string(found));
    EXPECT_EQ(line(), s.after);
    EXPECT_TRUE(control("ComandoIconaSi").visible);
    if (found < 5) {
      EXPECT_EQ(caption("Text1"), "");
      EXPECT_TRUE(control("Text1").enabled);
    }
  }
  EXPECT_EQ(numbers(), (std::vector<std::string>{" 0", " 3", " 4", " 7", " 9", " 10"}));
  EXPECT_FALSE(control("Text1").enabled);
  EXPECT_TRUE(control("BottoneAvanti").enabled);

  // The new line takes 6 as its reference. The second 6 falls on that tick, now red, and is
  // refused, so 2 is the tick asked.
  script({{6, 11}, {6, 11}, {2, 11}});
  click("BottoneAvanti");
  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_EQ(line(), "..?...#....");
  EXPECT_EQ(form().TaccheTrovate, 0);
  EXPECT_TRUE(control("Text1").enabled);
  EXPECT_FALSE(control("BottoneAvanti").enabled);
  EXPECT_EQ(screen().focus(), (ui::ControlId{"Text1"}));
}

TEST_F(NumberLineDrills, Form24NumbersEveryTickFromTheDrawnStart) {
  struct Case {
    int reference, start;
    std::vector<int> asked;  // ticks in the order asked
    std::vector<std::string> numbers;
  };
  // The start is added to each tick: with start 5 and reference tick 2 the line opens showing 7,
  // and tick 0 is answered with 5. The starts 0 and 5 are the ends of the range, giving 0 to 5 and
  // 5 to 10.
  const Case cases[] = {
      {2, 5, {0, 1, 3, 4, 5}, {" 5", " 6", " 7", " 8", " 9", " 10"}},
      {0, 0, {5, 4, 3, 2, 1}, {" 0", " 1", " 2", " 3", " 4", " 5"}},
      {5, 3, {0, 1, 2, 3, 4}, {" 3", " 4", " 5", " 6", " 7", " 8"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("from" + std::to_string(c.start));
    // This screen draws three values for a new line: the reference tick, the start, then the tick
    // asked.
    open("Command30", {{c.reference, 6}, {c.start, 6}, {c.asked[0], 6}});
    ASSERT_EQ(screen().name(), "Form24");
    EXPECT_EQ(form().NumeroIniziale, c.start);
    EXPECT_EQ(numbers(), (std::vector<std::string>{" " + std::to_string(c.reference + c.start)}));
    for (std::size_t i = 0; i < c.asked.size(); ++i) {
      // Every next tick first draws the reference tick again, which is red.
      std::vector<Draw> next;
      // The last tick gets no draws: the reference and five found ticks make up all six, so there
      // is no black tick left to ask.
      if (i + 1 < c.asked.size()) next = {{c.reference, 6}, {c.asked[i + 1], 6}};
      right(std::to_string(c.asked[i] + c.start), next);
    }
    EXPECT_EQ(line(), "######");
    EXPECT_EQ(numbers(), c.numbers);
    EXPECT_EQ(caption("EtichettaEsatti"), " 5");
    EXPECT_FALSE(control("Text1").enabled);
  }
}

TEST_F(NumberLineDrills, TheBackgroundNeverChangesAndAvantiStartsEnabled) {
  for (const char* button : {"Command28", "Command30"}) {
    SCOPED_TRACE(button);
    const bool eleven = std::string(button) == "Command28";
    open(button, eleven ? std::vector<Draw>{{0, 11}, {10, 11}} : std::vector<Draw>{{0, 6}, {0, 6}, {5, 6}});
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(screen().properties().background, 0xC04000u);
    EXPECT_TRUE(control("BottoneAvanti").visible);
    // On a fresh screen "avanti" can be used at once, but it goes dark with the line it draws and
    // from then on has to be earned.
    EXPECT_TRUE(control("BottoneAvanti").enabled);
    EXPECT_EQ(caption("EtichettaEsatti"), "0");
    EXPECT_TRUE(control("ComandoIconaNo").visible);

    // "avanti" before the line is done draws a new line, counting nothing.
    const std::size_t sounds = platform.played.size();
    // The second script gives Form24 the reference 3, the start 2 and the tick 4, so the right
    // answer further down is 4 + 2 = 6. On Form23 it is tick 8 itself.
    script(eleven ? std::vector<Draw>{{3, 11}, {8, 11}} : std::vector<Draw>{{3, 6}, {2, 6}, {4, 6}});
    click("BottoneAvanti");
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(line(), eleven ? "...#....?.." : "...#?.");
    EXPECT_EQ(caption("EtichettaEsatti"), "0");
    EXPECT_EQ(platform.played.size(), sounds);
    EXPECT_FALSE(control("BottoneAvanti").enabled);
    EXPECT_EQ(screen().properties().background, 0xC04000u);

    answer(eleven ? "8" : "6");
    EXPECT_EQ(caption("EtichettaEsatti"), " 1");
    EXPECT_FALSE(control("BottoneAvanti").enabled);  // four more ticks to go
    EXPECT_TRUE(control("Text1").enabled);
  }
}

TEST_F(NumberLineDrills, WithoutTheWaitTheFifthTickStartsANewLine) {
  open("Command30", {{0, 6}, {0, 6}, {1, 6}}, false);
  // The line starts from 0 with tick 0 as its reference, so the typed number is the tick itself.
  // Each answer draws the following tick, which is black and needs no second draw.
  for (int tick = 1; tick <= 4; ++tick) right(std::to_string(tick), {{tick + 1, 6}});
  right("5", {{4, 6}, {1, 6}, {0, 6}});  // the new line: reference 4, from 1, tick 0 asked
  EXPECT_EQ(line(), "?...#.");
  // Reference tick 4 with start 1 shows 4 + 1 = 5.
  EXPECT_EQ(numbers(), (std::vector<std::string>{" 5"}));
  // The ticks found belong to one line and start again from 0, while the score below goes on from
  // line to line.
  EXPECT_EQ(form().TaccheTrovate, 0);
  EXPECT_EQ(caption("EtichettaEsatti"), " 5");
  EXPECT_TRUE(control("Text1").enabled);
}

TEST_F(NumberLineDrills, TheAnswerIsReadAsANumber) {
  struct Case {
    const char* typed;
    bool right;
  };
  // The text is read as a value, not digit by digit: "7.0" equals 7 but "7.5" does not, the sign
  // in "-7" counts, and "&H7" is taken as 7. With a comma, "7,5" still counts as 7.
  const Case cases[] = {{"07", true},   {" 7 ", true}, {"7.0", true}, {"7,5", true},   {"&H7", true},
                        {"7.5", false}, {"a7", false}, {"-7", false}, {"sette", false}};
  open("Command28", {{0, 11}, {7, 11}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto right = stato().QuantiEsatti;
    const auto wrong = stato().QuantiErrati;
    // A right answer moves on to another tick, so 7 is asked again before each case.
    form().TaccaChiesta = 7;
    // Put back to 0 because five of the cases are right: with the count left to grow, the fifth
    // would complete the line and close the box before the wrong ones were tried.
    form().TaccheTrovate = 0;
    answer(c.typed);
    EXPECT_EQ(stato().QuantiEsatti, right + (c.right ? 1 : 0));
    EXPECT_EQ(stato().QuantiErrati, wrong + (c.right ? 0 : 1));
  }
  answer("");
  EXPECT_EQ(caption("EtichettaErrati"), " 4");  // an empty box is not judged
}

}  // namespace
