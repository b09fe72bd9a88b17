/*
 * Drives the two abacus exercises, Form4 and Form12, from the menu to the verdict. Each test opens
 * a form with a scripted colour and number, presses the rods to add or remove beads, and confirms.
 * It then compares counters, faces, sounds and visible beads with what the built value deserves.
 * The wait option decides what follows a right answer: a pause until "avanti", or the next
 * question at once.
 */
#include "exercises/building/abacus_builders.h"

#include "exercise_fixture.h"
#include "frame/suoni.h"
#include "frame/tavolozza.h"

namespace {

using testing_support::ExerciseFixture;

class AbacusBuilders : public ExerciseFixture {
 protected:
  // Form4 behind "Command4" asks 0 to 9, Form12 behind "Command26" 0 to 10.
  void open(const std::string& button, int number, bool wait = true, int colour = 0) {
    // The draws are scripted in the order the form makes them, each as result and number of
    // choices: the colour out of 18, then the number out of 10 or 11. The base must be named
    // because this open hides the inherited one.
    ExerciseFixture::open(button, {{colour, 18}, {number, button == "Command4" ? 10 : 11}}, wait);
  }
  // Looks the form up at each call, and throws if the open screen is not an abacus.
  quorina::CostruttoreAbaco& form() { return dynamic_cast<quorina::CostruttoreAbaco&>(screen()); }
  void press(const std::string& rod, int button = ui::kLeftButton) {
    send(ui::Event::mouseDown({rod}, button));
  }
  // Presses with the left button, which adds one bead at a time, so it builds the given value only
  // on an empty abacus.
  void build(int tens, int units) {
    for (int i = 0; i < tens; ++i) press("Bot_da");
    for (int i = 0; i < units; ++i) press("Bot_u");
  }
  std::vector<bool> shown(const std::string& beads, int count) {
    std::vector<bool> result;
    for (int i = 0; i < count; ++i) result.push_back(control(beads, i).visible);
    return result;
  }
  // The first `count` of the rod's `limit` beads shown, the others hidden.
  static std::vector<bool> pile(int count, int limit) {
    std::vector<bool> result(static_cast<std::size_t>(limit), false);
    for (int i = 0; i < count; ++i) result[static_cast<std::size_t>(i)] = true;
    return result;
  }
};

TEST_F(AbacusBuilders, EachOpeningDrawsTheColourThenTheNumberAndShowsItsName) {
  struct Case {
    const char* button;
    const char* name;
    int colour, number;
    const char* label;
  };
  const Case cases[] = {
      {"Command4", "Form4", 3, 0, "ZERO"},
      {"Command4", "Form4", 17, 9, "NOVE"},
      {"Command26", "Form12", 5, 10, "DIECI"},
      {"Command26", "Form12", 8, 0, "ZERO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.number));
    open(c.button, c.number, true, c.colour);
    ASSERT_EQ(screen().name(), c.name);
    EXPECT_EQ(random.remaining(), 0u);
    // Each form has its own palette, so the drawn index is looked up under the form's name.
    EXPECT_EQ(screen().properties().background, (*quorina::TavolozzaDi(c.name))[c.colour]);
    EXPECT_EQ(stato().NumeroCorrente, c.number);
    EXPECT_EQ(caption("EtichettaNumero"), c.label);
    EXPECT_EQ(shown("pal_u", 9), pile(0, 9));
    EXPECT_TRUE(control("BottoneConferma").enabled);
    EXPECT_TRUE(control("BottoneAvanti").visible);
    EXPECT_FALSE(control("BottoneAvanti").enabled);
    EXPECT_TRUE(control("ComandoIconaNo").visible);
    // A fresh label reads "0" without a blank, while a counted one reads " 1" with it; later tests
    // rely on that form.
    EXPECT_EQ(caption("EtichettaEsatti"), "0");
    EXPECT_EQ(caption("EtichettaErrati"), "0");
  }
  // The last case leaves Form12 open, and the tens rod is tested only there; the loop checks the
  // units, which both forms have.
  EXPECT_EQ(shown("pal_da", 2), pile(0, 2));
}

TEST_F(AbacusBuilders, RodsStopAtTheirLimitAndNeverGoBelowZero) {
  struct Case {
    const char* button;
    const char* rod;
    const char* beads;
    int limit;
  };
  const Case cases[] = {
      {"Command4", "Bot_u", "pal_u", 9},
      {"Command26", "Bot_u", "pal_u", 9},
      {"Command26", "Bot_da", "pal_da", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.rod);
    open(c.button, 1);
    // Taken after the opening, so that it refers to the form now on screen; the const reference
    // follows the count through the presses below.
    const std::int16_t& count = std::string(c.rod) == "Bot_u" ? form().QuanteUnita : form().QuanteDecine;

    click(c.rod);  // a plain click is not a press: nothing happens
    EXPECT_EQ(count, 0);
    // One press more than the rod holds: on nine beads the tenth must change nothing.
    for (int i = 0; i <= c.limit; ++i) press(c.rod);
    EXPECT_EQ(count, c.limit);
    EXPECT_EQ(shown(c.beads, c.limit), pile(c.limit, c.limit));

    // The middle button removes a bead just as the right one does.
    press(c.rod, ui::kMiddleButton);
    EXPECT_EQ(count, c.limit - 1);
    EXPECT_EQ(shown(c.beads, c.limit), pile(c.limit - 1, c.limit));

    // For nine units this is ten presses from a count of 8, so the last two find the rod already
    // empty.
    for (int i = 0; i <= c.limit; ++i) press(c.rod, ui::kRightButton);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(shown(c.beads, c.limit), pile(0, c.limit));
    // A single press shows a bead at once, which proves that the surplus removals were not stored
    // as a negative count.
    press(c.rod);
    EXPECT_EQ(shown(c.beads, c.limit), pile(1, c.limit));
  }
}

// The value is ten for each tens bead plus the units, so one ten and nine units are 19 and wrong
// for 9. Reopening for each case also has to clear the counters, since exactly one verdict is
// expected.
TEST_F(AbacusBuilders, ConfermaJudgesTheBuiltValue) {
  struct Case {
    const char* button;
    int number, tens, units;
    bool right;
  };
  const Case cases[] = {
      {"Command4", 0, 0, 0, true},    {"Command4", 7, 0, 7, true},    {"Command4", 7, 0, 6, false},
      {"Command4", 0, 0, 1, false},   {"Command26", 0, 0, 0, true},   {"Command26", 10, 1, 0, true},
      {"Command26", 10, 0, 9, false}, {"Command26", 9, 1, 9, false},  {"Command26", 10, 2, 0, false},
      {"Command26", 6, 0, 6, true},   {"Command26", 10, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.number) + " from " + std::to_string(c.tens) +
                 " and " + std::to_string(c.units));
    open(c.button, c.number);
    build(c.tens, c.units);
    click("BottoneConferma");
    EXPECT_EQ(stato().QuantiEsatti, c.right ? 1 : 0);
    EXPECT_EQ(stato().QuantiErrati, c.right ? 0 : 1);
    EXPECT_EQ(control("ComandoIconaSi").visible, c.right);
    EXPECT_EQ(control("ComandoIconaNo").visible, !c.right);
    // The cheer for a right answer is not scripted here, so the test asks only whether the last
    // sound is the one for a mistake.
    EXPECT_EQ(platform.played.back() == quorina::PercorsoSuono(platform, "no.wav"), !c.right);
  }
}

TEST_F(AbacusBuilders, NineUnitsAndATenMakeNineteen) {
  open("Command26", 9);
  build(1, 9);
  // Form12 never asks for more than 10, so 19 is written straight into the state to check a full
  // units rod together with a ten.
  stato().NumeroCorrente = 19;
  click("BottoneConferma");
  EXPECT_EQ(caption("EtichettaEsatti"), " 1");
}

TEST_F(AbacusBuilders, EachWrongConfirmationCountsAndTheBeadsStay) {
  open("Command4", 5);
  build(0, 3);
  click("BottoneConferma");
  click("BottoneConferma");
  EXPECT_EQ(caption("EtichettaErrati"), " 2");
  // Compares the whole list, so any further sound, even one played on opening, would fail.
  EXPECT_EQ(platform.played, std::vector<std::string>(2, quorina::PercorsoSuono(platform, "no.wav")));
  EXPECT_EQ(shown("pal_u", 9), pile(3, 9));
  EXPECT_EQ(caption("EtichettaNumero"), "CINQUE");
  EXPECT_TRUE(control("BottoneConferma").enabled);
}

TEST_F(AbacusBuilders, WhileWaitingTheBeadsMoveButNothingIsJudged) {
  open("Command26", 10, true, 4);
  build(1, 0);
  click("BottoneConferma");
  EXPECT_EQ(caption("EtichettaEsatti"), " 1");
  EXPECT_FALSE(control("BottoneConferma").enabled);
  EXPECT_TRUE(control("BottoneAvanti").enabled);

  press("Bot_u");
  EXPECT_EQ(shown("pal_u", 9), pile(1, 9));
  click("Bot_ricomincia");
  EXPECT_EQ(shown("pal_u", 9), pile(0, 9));
  EXPECT_EQ(shown("pal_da", 2), pile(0, 2));
  EXPECT_EQ(form().QuanteDecine, 0);
  EXPECT_FALSE(control("BottoneConferma").enabled);
  EXPECT_EQ(caption("EtichettaNumero"), "DIECI");
  EXPECT_EQ(screen().properties().background, (*quorina::TavolozzaDi("Form12"))[4]);
  // The abacus is empty and the number is still 10, so a confirmation that got through would count
  // as a mistake.
  click("BottoneConferma");
  EXPECT_EQ(stato().QuantiErrati, 0);

  // Puts a bead back so that the clearing done by "avanti" can be seen.
  press("Bot_da");
  // Scripted only after the confirmation, so that these values are left for the next question.
  script({{2, 18}, {3, 11}});
  click("BottoneAvanti");
  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_EQ(caption("EtichettaNumero"), "TRE");
  EXPECT_EQ(shown("pal_da", 2), pile(0, 2));
  EXPECT_EQ(form().QuanteDecine, 0);
  EXPECT_TRUE(control("BottoneConferma").enabled);
  EXPECT_FALSE(control("BottoneAvanti").enabled);
  // The happy face stays on into the new question; only the beads and the buttons start over.
  EXPECT_TRUE(control("ComandoIconaSi").visible);
}

TEST_F(AbacusBuilders, WithoutTheWaitARightAnswerStartsAnEmptyAbacus) {
  open("Command4", 4, false);
  build(0, 4);
  // All three values must be ready before the click, because without the wait one confirmation
  // plays the cheer and draws the next question in the same event.
  script({{0, 4, 1}, {1, 18}, {6, 10}});  // the cheer, then the next question
  click("BottoneConferma");
  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_EQ(platform.played.back(), quorina::PercorsoSuono(platform, "si1.wav"));
  EXPECT_EQ(caption("EtichettaNumero"), "SEI");
  EXPECT_EQ(shown("pal_u", 9), pile(0, 9));
  EXPECT_EQ(form().QuanteUnita, 0);
  EXPECT_TRUE(control("ComandoIconaSi").visible);
  EXPECT_TRUE(control("BottoneConferma").enabled);
  EXPECT_FALSE(control("BottoneAvanti").visible);
}

}  // namespace
