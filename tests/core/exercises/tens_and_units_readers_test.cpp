/*
 * Checks two screens that show a number as bars and squares and ask for it in words or in digits.
 * The tests script the number, then look at which pieces are visible, where they stand, and how
 * typed answers are judged. One test answers its way through several questions on the same screen,
 * so that pieces left over from an earlier number would show up. The right answer is worked out
 * from the number the screen itself holds.
 */
#include "core/exercises/reading/tens_and_units_readers.h"

#include "core/words/numero_in_lettere.h"
#include "exercise_fixture.h"

namespace {

using testing_support::ExerciseFixture;

// Form10 (in words) behind "Command11", Form11 (in digits) behind "Command8".
class TensAndUnitsReaders : public ExerciseFixture {
 protected:
  void open(const std::string& button, int number, bool wait = true) {
    // The number is drawn from 10 values starting at 1, so from 1 to 10; the draw before it, out
    // of 18, is the colour.
    ExerciseFixture::open(button, {{0, 18}, {number, 10, 1}}, wait);
  }
  // Needs an open question, since both the number and the form of the answer come from the current
  // state and screen.
  std::string rightAnswer() {
    const std::int16_t n = stato().NumeroCorrente;
    if (screen().name() == "Form11") return std::to_string(n);
    return quorina::NumeroInLettere(quorina::ToFixedPoint(n));
  }
};

// Each question follows a right answer on the same screen, so the pieces of
// the question before must go as well.
TEST_F(TensAndUnitsReaders, TheNumberIsShownAsBarsThenSquaresInTheirOrder) {
  // The flags stand for Unita(0) to Unita(8) and for Decine(0) and Decine(1). Ten is one bar and
  // no squares; 9 is nine squares and no bar.
  struct Step {
    int number;
    std::vector<bool> squares, bars;
  };
  const std::vector<Step> steps = {
      {10, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0}}, {1, {1, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0}},
      {9, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 0}},  {8, {1, 1, 1, 1, 1, 1, 1, 1, 0}, {0, 0}},
      {10, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0}},
  };
  for (const char* button : {"Command11", "Command8"}) {
    // With wait off, a right answer leads straight to the next question, without a press of a
    // button in between.
    open(button, steps.front().number, false);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const Step& s = steps[i];
      SCOPED_TRACE(std::string(button) + " " + std::to_string(s.number));
      EXPECT_EQ(random.remaining(), 0u);
      EXPECT_EQ(stato().NumeroCorrente, s.number);
      EXPECT_EQ(shown("Unita", 9), s.squares);
      EXPECT_EQ(shown("Decine", 2), s.bars);
      EXPECT_EQ(caption("Text1"), "");
      EXPECT_EQ(screen().focus(), (ui::ControlId{"Text1"}));
      // The last step stays unanswered, as no further question is scripted for it.
      if (i + 1 < steps.size()) {
        // The script must be in place before the answer, because judging it uses up these draws at
        // once.
        script({{1, 4, 1}, {3, 18}, {steps[i + 1].number, 10, 1}});  // the cheer, then the next question
        answer(rightAnswer());
      }
    }
    // Five questions were shown and four of them answered.
    EXPECT_EQ(caption("EtichettaEsatti"), " 4");
  }
}

// The squares fill three columns of a grid, left one first; the last square
// goes to the bottom of the middle column, a little lower than its row.
TEST_F(TensAndUnitsReaders, WhereThePiecesStand) {
  struct Case {
    const char* button;
    ui::Rect first, last, bar;
    const char* instruction;
  };
  const Case cases[] = {
      {"Command11",
       {5775, 1140, 540, 540},
       {6510, 2415, 540, 540},
       {525, 1245, 4845, 540},
       "Scrivi in lettere il numero composto "},
      {"Command8",
       {5565, 1050, 540, 540},
       {6300, 2325, 540, 540},
       {315, 1155, 4845, 540},
       "Scrivi in cifre il numero composto "},
  };
  // Compares all four fields, so a piece of the wrong size fails as well as one in the wrong
  // place.
  const auto same = [](const ui::Rect& a, const ui::Rect& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    open(c.button, 5);
    EXPECT_TRUE(same(control("Unita", 0).at, c.first));
    EXPECT_TRUE(same(control("Unita", 8).at, c.last));
    EXPECT_TRUE(same(control("Decine", 0).at, c.bar));
    // Each square stands either 630 below the one before or 735 to its right, back at the top row.
    // Unita(8) follows neither rule, so the loop stops before it.
    for (int i = 1; i < 8; ++i) {
      const ui::Rect prev = control("Unita", i - 1).at, at = control("Unita", i).at;
      const bool down = at.left == prev.left && at.top == prev.top + 630;
      const bool nextColumn = at.left == prev.left + 735 && at.top == c.first.top;
      EXPECT_TRUE(down || nextColumn) << "Unita(" << i << ")";
    }
    // For Command11 the third row is at 1140 + 2 * 630 = 2400, and the last square stands at 2415.
    EXPECT_EQ(control("Unita", 8).at.top, control("Unita", 7).at.top + 15);
    EXPECT_EQ(control("Decine", 1).at.top, c.bar.top + 630);
    EXPECT_EQ(control("Unita", 0).fill, 0x0000FFu);
    EXPECT_EQ(control("Decine", 0).fill, 0xFF0000u);
    EXPECT_EQ(caption("Label3"), c.instruction);
  }
}

TEST_F(TensAndUnitsReaders, Answers) {
  // Each row gives the button, the number asked, the typed text and whether it is right. Words
  // must match in capitals, with only outer blanks forgiven, while digits are read as a number, so
  // "010" and "1 0" both count as 10.
  judgeEach(
      {
          {"Command11", 10, "DIECI", true},
          {"Command11", 10, "  DIECI ", true},
          {"Command11", 7, "DIECI", false},
          {"Command11", 10, "dieci", false},  // pasted: the capital filter sees only typed keys
          {"Command11", 10, "DI ECI", false},
          {"Command11", 3, "   ", false},
          {"Command11", 3, "", false},
          {"Command8", 10, "10", true},
          {"Command8", 10, "010", true},
          {"Command8", 10, " 10 ", true},
          {"Command8", 10, "1 0", true},
          {"Command8", 7, "10", false},
          {"Command8", 7, "abc", false},
          {"Command8", 7, "   ", false},
      },
      [this](const char* button, int number) { open(button, number); });
}

}  // namespace
