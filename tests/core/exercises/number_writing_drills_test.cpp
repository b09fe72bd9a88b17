/*
 * Tests the two screens that turn a number from words into digits and back. The fixture queues a
 * colour and a number, opens the screen, types an answer and reads the labels, the counts and the
 * focus. One test builds the form directly to keep loading apart from activation, since the
 * question is asked only in the second step.
 */
#include "core/exercises/sequence/number_writing_drills.h"

#include "exercise_fixture.h"

namespace {

using testing_support::ExerciseFixture;

// Form7 (shown in words, written in digits) behind "Command6" asks 1 to 10;
// Form8 (shown in digits, written in words) behind "Command22" asks 0 to 10.
class NumberWritingDrills : public ExerciseFixture {
 protected:
  // The ranges differ in length and start: 1 to 10 is 10 values from 1, 0 to 10 is 11 values from
  // 0.
  void open(const std::string& button, int number, bool wait = true) {
    const bool digits = button == "Command6";
    ExerciseFixture::open(button, {{0, 18}, {number, digits ? 10 : 11, digits ? 1 : 0}}, wait);
  }
};

TEST_F(NumberWritingDrills, TheDrawsCoverEachScreensRangeAndShowTheNumber) {
  struct Case {
    const char* button;
    // A raw value of the random source, here between 0 and 1. For 0.65 the screens compute 1 +
    // 0.65 * 10 = 7.5 and 0.65 * 11 = 7.15, and both cut it down to 7.
    double r;
    int number;
    const char* shown;
  };
  const Case cases[] = {
      {"Command6", 0.0, 1, "UNO"}, {"Command6", 0.9999, 10, "DIECI"}, {"Command6", 0.65, 7, "SETTE"},
      {"Command22", 0.0, 0, " 0"}, {"Command22", 0.9999, 10, " 10"},  {"Command22", 0.65, 7, " 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.r));
    // The first value goes to the background colour, the second to the number.
    random.script({0.0, c.r});
    openFromMenu(c.button);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(stato().NumeroCorrente, c.number);
    EXPECT_EQ(caption("EtichettaNumero"), c.shown);
    EXPECT_EQ(caption("Text1"), "");
    EXPECT_EQ(screen().focus(), (ui::ControlId{"Text1"}));
  }
}

TEST_F(NumberWritingDrills, Answers) {
  // Blanks are wrong on Form7, which never asks for 0. The 500 sevens exceed any built-in integer
  // type and must still come out as a plain wrong answer.
  judgeEach(
      {
          // Digits: only "0" to "9" count.
          {"Command6", 7, " 7 ", true},
          {"Command6", 7, "07", true},
          {"Command6", 7, "7.", true},
          {"Command6", 7, "-7", true},
          {"Command6", 10, "1 0", true},
          {"Command6", 10, "1e1", false},
          {"Command6", 7, "sette", false},
          {"Command6", 7, "   ", false},
          {"Command6", 7, std::string(500, '7'), false},
          // Words: the name in capitals, blanks around it ignored.
          {"Command22", 0, "ZERO", true},
          {"Command22", 0, " ZERO ", true},
          {"Command22", 0, "0", false},
          {"Command22", 0, "zero", false},  // pasted: only typed letters become capitals
          {"Command22", 0, "ZER O", false},
          {"Command22", 0, "", false},
          {"Command22", 0, "   ", false},
          {"Command22", 10, " DIECI ", true},
          {"Command22", 10, "DIE CI", false},
          {"Command22", 10, "10", false},
      },
      [this](const char* button, int number) { open(button, number); });
}

// Load zeroes the score (and on Form8 seeds the random source again);
// activation sets "avanti" by the option and asks the first question.
TEST_F(NumberWritingDrills, LoadZeroesAndActivationAsks) {
  struct Case {
    const char* name;
    int seeds;
  };
  for (const Case& c : {Case{"Form7", 0}, Case{"Form8", 1}}) {
    SCOPED_TRACE(c.name);
    stato().QuantiEsatti = 4;
    stato().QuantiErrati = 6;
    stato().AttendiBottone = true;
    // Built here instead of being opened from the menu, so that load() and activate() can be
    // checked one at a time.
    quorina::ScritturaNumero form(program.contesto(), c.name);
    const int seeds = random.seeds();
    const std::size_t draws = random.draws();

    form.load();
    EXPECT_EQ(random.seeds() - seeds, c.seeds);
    EXPECT_EQ(random.draws(), draws);
    EXPECT_EQ(stato().QuantiEsatti, 0);
    EXPECT_EQ(stato().QuantiErrati, 0);
    EXPECT_EQ(form.control("EtichettaEsatti").caption, "0");
    EXPECT_EQ(form.control("EtichettaErrati").caption, "0");
    EXPECT_FALSE(form.control("BottoneAvanti").visible);
    // Still the placeholder caption: loading has drawn nothing and asked nothing.
    EXPECT_EQ(form.control("EtichettaNumero").caption, "Label3");

    // The number is given for Form7's range. Form8 draws from 11 values, so the check below asks
    // only that the placeholder is gone.
    script({{0, 18}, {5, 10, 1}});
    form.activate();
    EXPECT_EQ(random.draws() - draws, 2u);
    EXPECT_EQ(random.seeds() - seeds, c.seeds);
    EXPECT_TRUE(form.control("BottoneAvanti").visible);
    EXPECT_NE(form.control("EtichettaNumero").caption, "Label3");
    EXPECT_EQ(form.focus(), (ui::ControlId{"Text1"}));
  }
}

TEST_F(NumberWritingDrills, WaitingForAvantiAndGoingOn) {
  open("Command22", 4);
  type("QUATTRO");
  // Has to be queued before the key is released, because the verdict draws the cheer.
  script({{1, 4, 1}});  // the cheer
  release();
  EXPECT_EQ(caption("EtichettaEsatti"), " 1");
  EXPECT_FALSE(control("Text1").enabled);
  EXPECT_TRUE(control("BottoneAvanti").enabled);
  EXPECT_EQ(caption("EtichettaNumero"), " 4");
  EXPECT_EQ(caption("Text1"), "QUATTRO");

  // 0 is the lowest number of Form8 and is asked like the others.
  script({{0, 18}, {0, 11}});
  click("BottoneAvanti");
  EXPECT_EQ(caption("EtichettaNumero"), " 0");
  EXPECT_EQ(caption("Text1"), "");
  EXPECT_TRUE(control("Text1").enabled);
  EXPECT_FALSE(control("BottoneAvanti").enabled);
  EXPECT_EQ(screen().focus(), (ui::ControlId{"Text1"}));
}

}  // namespace
