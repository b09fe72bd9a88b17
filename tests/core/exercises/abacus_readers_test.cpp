/*
 * Opens the exercises that show a number as beads on an abacus, and checks the beads, the range of
 * the numbers and how typed answers are judged. Each opening takes two draws, the background
 * colour and then the number, and a test scripts both before it enters from the menu. The typed
 * text goes through the answer box, and the result is read from the right and wrong counts in the
 * program's state.
 */
#include "core/exercises/reading/abacus_readers.h"

#include "core/support/program_fixture.h"

namespace {

using testing_support::ProgramFixture;

class AbacusReaders : public ProgramFixture {
 protected:
  // Opens the screen with the first question's number scripted.
  void open(const std::string& button, int number, int count) {
    // The colour is drawn first; swapping these two lines would hand each draw to the wrong
    // question. The number counts from 1, so a count of 9 gives 1 to 9.
    random.scriptDraw(0, 18);
    random.scriptDraw(number, count, 1);
    openFromMenu(button);
  }
};

TEST_F(AbacusReaders, BeadsFillTheRodsFromTheBottom) {
  struct Case {
    std::string button;
    int count, number;
    std::vector<bool> units, tens;
  };
  // Ten is one bead on the tens rod and none on the units, while nine fills the units rod. An
  // empty tens list marks a screen whose tens rod is not checked.
  const std::vector<Case> cases = {
      {"Command20", 9, 1, {1, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
      {"Command21", 9, 7, {1, 1, 1, 1, 1, 1, 1, 0, 0}, {}},
      {"Command18", 10, 9, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 0}},
      {"Command18", 10, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0}},
      {"Command25", 10, 1, {1, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button + " " + std::to_string(c.number));
    open(c.button, c.number, c.count);
    EXPECT_EQ(stato().NumeroCorrente, c.number);
    EXPECT_EQ(shown("pal_u", 9), c.units);
    if (!c.tens.empty()) {
      EXPECT_EQ(shown("pal_da", 2), c.tens);
    }
    EXPECT_EQ(caption("Text1"), "");
    EXPECT_EQ(screen().focus(), (ui::ControlId{"Text1"}));
    EXPECT_EQ(random.remaining(), 0u);
  }
}

TEST_F(AbacusReaders, DrawsStayInTheScreensRange) {
  struct Case {
    std::string button;
    double r;
    int number;
  };
  // The first value scripted is the colour, the second the number. For nine numbers 0.9999 * 9 =
  // 8.9991, cut to 8, plus 1 makes 9; 0.0 gives 1.
  for (const auto& c : std::vector<Case>{{"Command21", 0.0, 1},
                                         {"Command21", 0.9999, 9},
                                         {"Command18", 0.0, 1},
                                         {"Command18", 0.9999, 10}}) {
    random.script({0.0, c.r});
    openFromMenu(c.button);
    EXPECT_EQ(stato().NumeroCorrente, c.number) << c.button << " " << c.r;
  }
}

TEST_F(AbacusReaders, Answers) {
  struct Case {
    std::string button;
    int count, number;
    std::string text;
    bool right;
  };
  // Digits are read from the left, skipping blanks, up to the first character that cannot belong
  // to a number: "10a" is 10 and "7,5" is 7. A point does count, so "10.5" is not 10. Exponents
  // and &H hexadecimal are read too. Words may have blanks around them but not inside, and must be
  // in capitals.
  const std::vector<Case> cases = {
      // In digits, up to 10 and up to 9.
      {"Command18", 10, 10, "10", true},
      {"Command18", 10, 10, " 10", true},
      {"Command18", 10, 10, "1 0", true},
      {"Command18", 10, 10, "10a", true},
      {"Command18", 10, 10, "1e1", true},
      {"Command18", 10, 10, "&HA", true},
      {"Command18", 10, 10, "DIECI", false},
      {"Command18", 10, 10, "10.5", false},
      {"Command18", 10, 10, "1e400", false},
      {"Command21", 9, 7, "07", true},
      {"Command21", 9, 7, "7.", true},
      {"Command21", 9, 7, "7,5", true},
      {"Command21", 9, 7, "sette", false},
      {"Command21", 9, 7, "a7", false},
      // In words, up to 10 and up to 9.
      {"Command25", 10, 10, "DIECI", true},
      {"Command25", 10, 10, "DIECI ", true},
      {"Command25", 10, 10, " DIECI", true},
      {"Command25", 10, 10, "DI ECI", false},
      {"Command25", 10, 10, "dieci", false},
      {"Command20", 9, 1, "UNO", true},
      {"Command20", 9, 7, "SETTE.", false},
      {"Command20", 9, 7, "   ", false},
  };
  for (const auto& c : cases) {
    open(c.button, c.number, c.count);
    answer(c.text);
    // Reopening the exercise starts both counts at zero, so each case expects exactly one of them
    // to be 1, even for an answer of blanks.
    EXPECT_EQ(stato().QuantiEsatti, c.right ? 1 : 0) << c.button << " '" << c.text << "'";
    EXPECT_EQ(stato().QuantiErrati, c.right ? 0 : 1) << c.button << " '" << c.text << "'";
  }
}

TEST_F(AbacusReaders, TheRodButtonsDoNothing) {
  open("Command18", 4, 10);
  const auto before = shown("pal_u", 9);
  click("Bot_u");
  click("Bot_da");
  // A mouse press is tried as well as a click, because on the building screens it is the press
  // that moves beads.
  send(ui::Event::mouseDown({"Bot_u"}, ui::kLeftButton));
  EXPECT_EQ(shown("pal_u", 9), before);
  EXPECT_EQ(stato().QuantiEsatti + stato().QuantiErrati, 0);
  EXPECT_TRUE(platform.played.empty());
}

TEST_F(AbacusReaders, LayoutOfTheAbacus) {
  open("Command25", 3, 10);
  EXPECT_EQ(caption("Label3"), "Scrivi il numero in lettere ");
  EXPECT_EQ(control("pal_u", 8).at.top, 210);
  EXPECT_EQ(control("pal_da", 1).at.top, 3150);
  EXPECT_EQ(control("FiloAbaco", 1).kind, ui::Kind::Line);
  EXPECT_EQ(caption("Bot_da"), "da");
  open("Command21", 3, 9);
  // The search gives null for a control the screen lacks, which shows that this exercise, limited
  // to 9, has no tens rod.
  EXPECT_EQ(screen().find({"pal_da", 0}), nullptr);
  EXPECT_EQ(screen().find({"Bot_da"}), nullptr);
  EXPECT_EQ(caption("Label3"), "Scrivi il numero in cifre");
}

}  // namespace
