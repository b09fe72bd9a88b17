// What every building screen shares, run on each of them: a number shown in
// words, pieces added in index order, "Ricomincia", "Conferma" judging the
// built value, and the wait for "avanti" with "Conferma" dark.
#include "core/exercises/building/number_builder.h"

#include "core/frame/suoni.h"
#include "core/frame/tavolozza.h"
#include "exercise_fixture.h"

namespace {

using testing_support::ExerciseFixture;

struct Builder {
  const char* button;
  const char* name;
  // Also the count of the number draw. The screens without ten pieces stop at 9, the most their
  // nine unit pieces can show; the others go up to 10.
  int numbers;  // asks 0 to numbers - 1
  const char* units;
  const char* tens;  // null: no ten pieces
  // Sent as they are by build(). On a screen without ten pieces addTen is an empty event, so it
  // must not be sent there.
  ui::Event addUnit, addTen;
  const char* ricomincia;
};

// On the abacus screens a piece is added by a left press on the rod itself, while a right press
// takes one off, so a plain click event would not tell the two apart.
ui::Event leftPress(const char* rod) { return ui::Event::mouseDown({rod}, ui::kLeftButton); }

const Builder kBuilders[] = {
    {"Command2", "Form1", 10, "Unita", nullptr, ui::Event::click({"BottoneUnita"}), {}, "BottoneRicomincia"},
    {"Command3", "Form9", 11, "Unita", "Decine", ui::Event::click({"BottoneUnita"}),
     ui::Event::click({"BottoneDecine"}), "BottoneRicomincia"},
    {"Command4", "Form4", 10, "pal_u", nullptr, leftPress("Bot_u"), {}, "Bot_ricomincia"},
    {"Command26", "Form12", 11, "pal_u", "pal_da", leftPress("Bot_u"), leftPress("Bot_da"), "Bot_ricomincia"},
};

class NumberBuilders : public ExerciseFixture, public ::testing::WithParamInterface<Builder> {
 protected:
  const Builder& b() { return GetParam(); }
  void open(int number, bool wait = true, int colour = 0) {
    // The colour is drawn before the number, and the number draw has no offset, so 0 can be asked
    // as well.
    ExerciseFixture::open(b().button, {{colour, 18}, {number, b().numbers}}, wait);
    ASSERT_EQ(screen().name(), b().name);
  }
  quorina::CostruttoreNumero& form() { return dynamic_cast<quorina::CostruttoreNumero&>(screen()); }
  void build(int tens, int units) {
    // Where there are no ten pieces the tens asked for are skipped, so one test body can call
    // build(1, 2) on each screen: it gives 12 on Form9 and Form12 but 2 on Form1 and Form4.
    if (b().tens)
      for (int i = 0; i < tens; ++i) send(b().addTen);
    for (int i = 0; i < units; ++i) send(b().addUnit);
  }
  // No piece shown, and both counts 0.
  void expectEmpty() {
    // Asking for none of the nine pieces gives a list of nine false values, so one piece left over
    // on the screen is enough to fail.
    EXPECT_EQ(shown(b().units, 9), firstShown(0, 9));
    if (b().tens) {
      EXPECT_EQ(shown(b().tens, 2), firstShown(0, 2));
    }
    EXPECT_EQ(form().QuanteUnita + form().QuanteDecine, 0);
  }
};

TEST_P(NumberBuilders, EachOpeningDrawsTheColourThenTheNumberAndShowsItsName) {
  struct Case {
    int colour, number;
  };
  const int highest = b().numbers - 1;
  // The lowest number, the highest one this screen can ask, and one between. Colour 17 is the last
  // of the 18 entries.
  for (const Case c : {Case{3, 0}, Case{17, highest}, Case{8, 4}}) {
    SCOPED_TRACE(c.number);
    open(c.number, true, c.colour);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(screen().properties().background, (*quorina::TavolozzaDi(b().name))[c.colour]);
    EXPECT_EQ(stato().NumeroCorrente, c.number);
    const char* names[] = {"ZERO", "UNO",   "DUE",  "TRE",  "QUATTRO", "CINQUE",
                           "SEI",  "SETTE", "OTTO", "NOVE", "DIECI"};
    EXPECT_EQ(caption("EtichettaNumero"), names[c.number]);
    expectEmpty();
    EXPECT_TRUE(control("BottoneConferma").enabled);
    EXPECT_TRUE(control("BottoneAvanti").visible);
    EXPECT_FALSE(control("BottoneAvanti").enabled);
    EXPECT_TRUE(control("ComandoIconaNo").visible);
    EXPECT_EQ(caption("EtichettaEsatti"), "0");
    EXPECT_EQ(caption("EtichettaErrati"), "0");
  }
}

TEST_P(NumberBuilders, ConfermaJudgesTheBuiltValue) {
  struct Case {
    int number, tens, units;
    bool right;
  };
  const Case withUnits[] = {
      {0, 0, 0, true}, {7, 0, 7, true}, {7, 0, 6, false}, {0, 0, 1, false}, {9, 0, 9, true},
  };
  // The value judged is ten times the tens plus the units: 1 and 1 make 11, which is wrong for 10,
  // and 1 and 9 make 19, wrong for 9 although the units alone would match. Two tens can be put
  // out, so values past 19 have to be judged as well.
  const Case withTens[] = {
      {10, 1, 0, true},  {10, 0, 9, false}, {10, 1, 1, false}, {9, 1, 9, false},  // nineteen
      {10, 2, 0, false}, {10, 2, 4, false},                                       // twenty and more
  };
  std::vector<Case> cases(std::begin(withUnits), std::end(withUnits));
  // Ten can be reached only with a ten piece, since there are nine units at most, so these cases
  // run only on the screens that have them.
  if (b().tens) cases.insert(cases.end(), std::begin(withTens), std::end(withTens));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + " from " + std::to_string(c.tens) + " and " +
                 std::to_string(c.units));
    open(c.number);
    build(c.tens, c.units);
    click("BottoneConferma");
    EXPECT_EQ(stato().QuantiEsatti, c.right ? 1 : 0);
    EXPECT_EQ(stato().QuantiErrati, c.right ? 0 : 1);
    EXPECT_EQ(control("ComandoIconaSi").visible, c.right);
    EXPECT_EQ(control("ComandoIconaNo").visible, !c.right);
    EXPECT_EQ(platform.played.back() == "no", !c.right);
  }
}

TEST_P(NumberBuilders, EachWrongConfirmationCountsAndThePiecesStay) {
  open(5);
  build(0, 3);
  click("BottoneConferma");
  click("BottoneConferma");
  EXPECT_EQ(caption("EtichettaErrati"), " 2");
  // Two confirmations of the same unchanged build are two errors and two sounds: nothing has to
  // change between them for the second to count.
  EXPECT_EQ(platform.played, std::vector<std::string>(2, "no"));
  EXPECT_EQ(shown(b().units, 9), firstShown(3, 9));
  EXPECT_EQ(caption("EtichettaNumero"), "CINQUE");
  EXPECT_TRUE(control("BottoneConferma").enabled);
  // Added to the 3 pieces still out, these 2 make the 5 asked. Had the wrong answer cleared the
  // build, the next confirmation would be wrong.
  build(0, 2);
  click("BottoneConferma");
  EXPECT_EQ(caption("EtichettaEsatti"), " 1");
}

TEST_P(NumberBuilders, WhileWaitingThePiecesChangeButNothingIsJudged) {
  open(3, true, 4);
  build(0, 3);
  click("BottoneConferma");
  EXPECT_EQ(caption("EtichettaEsatti"), " 1");
  EXPECT_FALSE(control("BottoneConferma").enabled);
  EXPECT_TRUE(control("BottoneAvanti").enabled);

  // On top of the 3 units confirmed this makes 5, plus a ten where the screen has them. The pieces
  // stay usable during the wait, and only "Conferma" is dark.
  build(1, 2);
  EXPECT_EQ(shown(b().units, 9), firstShown(5, 9));
  // Starting again clears the pieces but not the state of the question: the number, the colour and
  // the face stay, and "Conferma" must not light up, or the same question could be scored twice.
  click(b().ricomincia);
  expectEmpty();
  EXPECT_FALSE(control("BottoneConferma").enabled);
  EXPECT_EQ(caption("EtichettaNumero"), "TRE");
  EXPECT_EQ(screen().properties().background, (*quorina::TavolozzaDi(b().name))[4]);
  EXPECT_TRUE(control("ComandoIconaSi").visible);
  // The right number is built once more, so if the dark button still judged, the count would go to
  // 2.
  build(0, 3);
  click("BottoneConferma");
  EXPECT_EQ(caption("EtichettaEsatti"), " 1");
  EXPECT_EQ(stato().QuantiErrati, 0);

  // Leaves a ten out beside the 3 units on the screens that have tens, so that "avanti" has both
  // sorts of piece to clear.
  build(1, 0);
  script({{2, 18}, {6, b().numbers}});
  click("BottoneAvanti");
  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_EQ(caption("EtichettaNumero"), "SEI");
  expectEmpty();
  EXPECT_TRUE(control("BottoneConferma").enabled);
  EXPECT_FALSE(control("BottoneAvanti").enabled);
  EXPECT_TRUE(control("ComandoIconaSi").visible);
}

TEST_P(NumberBuilders, WithoutTheWaitARightAnswerStartsAnEmptyBuild) {
  open(4, false);
  build(0, 4);
  // The cheer is drawn first. Its value picks the sound, so the 1 scripted here is heard as "si1".
  script({{1, 4, 1}, {1, 18}, {6, b().numbers}});  // the cheer, then the next question
  click("BottoneConferma");
  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_EQ(platform.played.back(), "si1");
  EXPECT_EQ(caption("EtichettaNumero"), "SEI");
  expectEmpty();
  EXPECT_TRUE(control("ComandoIconaSi").visible);
  EXPECT_TRUE(control("BottoneConferma").enabled);
  // Without the wait the button is hidden, whereas with it the button is visible and merely
  // disabled until a right answer.
  EXPECT_FALSE(control("BottoneAvanti").visible);
}

// A child who cannot see the pieces hears how many there are after each
// change, once; a press that changes nothing says nothing.
TEST_P(NumberBuilders, EachChangeSaysHowManyPiecesThereAreNow) {
  // The two abacus screens share the name of their unit pieces, which is enough to choose the
  // wording. They have a single sentence for an empty abacus, while the other screens name the
  // sorts of piece they have.
  const bool abacus = std::string(b().units) == "pal_u";
  const std::string ora = abacus ? "Sull'abaco ora" : "Ora";
  const std::string unit = abacus ? "pallina delle unità" : "quadratino";
  const std::string units = abacus ? "palline delle unità" : "quadratini";
  const std::string ten = abacus ? "pallina delle decine" : "barra da dieci";
  const std::string empty = abacus     ? "L'abaco ora è vuoto."
                            : b().tens ? "Ora non ci sono né barre né quadratini."
                                       : "Ora non ci sono quadratini.";
  open(4);
  const auto says = [this](const ui::Event& event) {
    // The serial is compared and not the text, because the same sentence can be said twice in a
    // row. Text alone could not tell a repeat from silence.
    const unsigned serial = screen().announcementSerial();
    send(event);
    return screen().announcementSerial() == serial ? std::string("(nothing)") : screen().announcement();
  };
  EXPECT_EQ(says(b().addUnit), ora + " c'è 1 " + unit + ".");
  EXPECT_EQ(says(b().addUnit), ora + " ci sono 2 " + units + ".");
  if (b().tens) {
    EXPECT_EQ(says(b().addTen), ora + " ci sono 1 " + ten + " e 2 " + units + ".");
  }
  // Two units are out already, so seven of these nine presses add a piece and the last two find
  // all nine shown. The press checked next must therefore be silent too.
  for (int i = 0; i < 9; ++i) send(b().addUnit);
  EXPECT_EQ(says(b().addUnit), "(nothing)");  // the pieces are all out
  EXPECT_EQ(says(ui::Event::click({b().ricomincia})), empty);
  // Said again: the child hears the fresh start even with nothing to clear.
  EXPECT_EQ(says(ui::Event::click({b().ricomincia})), empty);
  if (abacus) {
    EXPECT_EQ(says(ui::Event::mouseDown({"Bot_u"}, ui::kRightButton)), "(nothing)");  // none to take off
    send(b().addUnit);
    // One ball was added just before, so taking it off empties the abacus and gives the same
    // sentence as starting again.
    EXPECT_EQ(says(ui::Event::mouseDown({"Bot_u"}, ui::kRightButton)), empty);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, NumberBuilders, ::testing::ValuesIn(kBuilders),
                         [](const ::testing::TestParamInfo<Builder>& info) {
                           // The name becomes part of the test's name, so GoogleTest needs it to
                           // be unique and made of letters, digits or underscores.
                           return std::string(info.param.name);
                         });

}  // namespace
