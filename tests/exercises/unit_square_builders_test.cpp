/*
 * Opens the two builder exercises through the menu with scripted draws, clicks pieces on or clears
 * them, and checks what shows, what is counted and how the build is judged. The script has to be
 * in place before the click that uses it up, because opening and moving on both draw a colour and
 * then a number. Each test compares the visible pieces with a computed row of flags, and several
 * also read the form's own counts. The tests with a table reopen the exercise for each row, so no
 * build carries over.
 */
#include "exercises/building/unit_square_builders.h"

#include "exercise_fixture.h"
#include "frame/suoni.h"
#include "frame/tavolozza.h"

namespace {

using testing_support::ExerciseFixture;

class UnitSquareBuilders : public ExerciseFixture {
 protected:
  // Form1 behind "Command2" asks 0 to 9, Form9 behind "Command3" 0 to 10.
  void open(const std::string& button, int number, bool wait = true, int colour = 0) {
    // The qualified name is needed: this open hides the inherited one. The ranges have to match
    // what the form asks for, so Command2 scripts the number out of 10 and Command3 out of 11,
    // which lets 10 come up.
    ExerciseFixture::open(button, {{colour, 18}, {number, button == "Command2" ? 10 : 11}}, wait);
  }
  // The cast to a reference throws std::bad_cast if the current screen is not one of the builders.
  quorina::CostruttoreQuadretti& form() { return dynamic_cast<quorina::CostruttoreQuadretti&>(screen()); }
  // With tens at 0, BottoneDecine is not touched, which the cases on Command2 rely on: that screen
  // has no such button.
  void build(int tens, int units) {
    for (int i = 0; i < tens; ++i) click("BottoneDecine");
    for (int i = 0; i < units; ++i) click("BottoneUnita");
  }
  std::vector<bool> shown(const std::string& pieces, int count) {
    std::vector<bool> result;
    for (int i = 0; i < count; ++i) result.push_back(control(pieces, i).visible);
    return result;
  }
  // The first `count` of `limit` pieces shown, the others hidden.
  static std::vector<bool> first(int count, int limit) {
    // count may not exceed limit, since the loop writes by index without a check. first(3, 9)
    // gives three true and then six false, so a gap among the shown pieces fails the comparison.
    std::vector<bool> result(static_cast<std::size_t>(limit), false);
    for (int i = 0; i < count; ++i) result[static_cast<std::size_t>(i)] = true;
    return result;
  }
};

TEST_F(UnitSquareBuilders, EachOpeningDrawsTheColourThenTheNumberAndShowsItsName) {
  struct Case {
    const char* button;
    const char* name;
    int colour, number;
    const char* label;
  };
  const Case cases[] = {
      {"Command2", "Form1", 3, 0, "ZERO"},
      {"Command2", "Form1", 17, 9, "NOVE"},
      {"Command3", "Form9", 5, 10, "DIECI"},
      {"Command3", "Form9", 8, 0, "ZERO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.number));
    open(c.button, c.number, true, c.colour);
    ASSERT_EQ(screen().name(), c.name);
    // Nothing left over means that the opening used both scripted draws.
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(screen().properties().background, (*quorina::TavolozzaDi(c.name))[c.colour]);
    EXPECT_EQ(caption("EtichettaNumero"), c.label);
    EXPECT_EQ(shown("Unita", 9), first(0, 9));
    EXPECT_TRUE(control("BottoneConferma").enabled);
    EXPECT_FALSE(control("BottoneAvanti").enabled);
    EXPECT_EQ(caption("EtichettaEsatti"), "0");
    EXPECT_EQ(caption("EtichettaErrati"), "0");
  }
  // Runs on the screen of the last case, so that case has to be a Command3 one: the other form has
  // no tens.
  EXPECT_EQ(shown("Decine", 2), first(0, 2));
  EXPECT_EQ(caption("BottoneUnita"), "Unità");
  EXPECT_EQ(control("BottoneUnita").backColor, 0x0000FFu);
  EXPECT_EQ(caption("BottoneDecine"), "Decine");
  EXPECT_EQ(control("BottoneDecine").backColor, 0xFF0000u);
}

TEST_F(UnitSquareBuilders, PiecesAppearInIndexOrderUpToTheirLimitAndRicominciaClearsThemAll) {
  struct Case {
    const char* button;
    const char* adds;
    const char* pieces;
    int limit;
  };
  const Case cases[] = {
      {"Command2", "BottoneUnita", "Unita", 9},
      {"Command3", "BottoneUnita", "Unita", 9},
      {"Command3", "BottoneDecine", "Decine", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.adds);
    open(c.button, 1);
    // Bound to the field of the form just opened, so later reads follow the clicks. It has to be
    // taken after open, which brings up the form for this case.
    const std::int16_t& count = std::string(c.pieces) == "Unita" ? form().QuanteUnita : form().QuanteDecine;
    // One click more than the limit: for Decine the expected counts run 1, 2, 2.
    for (int i = 1; i <= c.limit + 1; ++i) {
      click(c.adds);
      const int expected = std::min(i, c.limit);
      EXPECT_EQ(count, expected);
      EXPECT_EQ(shown(c.pieces, c.limit), first(expected, c.limit));
    }
    // No press of any button takes one piece away: only "Ricomincia", all of them.
    send(ui::Event::mouseDown({c.adds}, ui::kRightButton));
    EXPECT_EQ(count, c.limit);
    click("BottoneRicomincia");
    EXPECT_EQ(form().QuanteUnita + form().QuanteDecine, 0);
    EXPECT_EQ(shown(c.pieces, c.limit), first(0, c.limit));
    // After clearing, the next piece is again the one at index 0.
    click(c.adds);
    EXPECT_EQ(shown(c.pieces, c.limit), first(1, c.limit));
  }
}

TEST_F(UnitSquareBuilders, ThePiecesStandAtTheirPlaces) {
  struct Case {
    const char* button;
    std::vector<std::pair<int, int>> squares;  // left and top of Unita(0) to Unita(8)
    std::vector<int> barTops;
  };
  // Both layouts fill a column downwards before starting the next. Command2 has three columns of
  // three, 840 apart; Command3 has five and then four, 630 apart (5145 + 630 = 5775), and its bars
  // share the tops of the first two squares.
  const Case cases[] = {
      {"Command2",
       {{1320, 2040},
        {1320, 2880},
        {1320, 3720},
        {2160, 2040},
        {2160, 2880},
        {2160, 3720},
        {3000, 2040},
        {3000, 2880},
        {3000, 3720}},
       {}},
      {"Command3",
       {{5145, 2625},
        {5145, 3255},
        {5145, 3885},
        {5145, 4515},
        {5145, 5145},
        {5775, 2625},
        {5775, 3255},
        {5775, 3885},
        {5775, 4515}},
       {2625, 3255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    open(c.button, 1);
    for (int i = 0; i < 9; ++i) {
      const ui::Rect at = control("Unita", i).at;
      EXPECT_EQ(std::make_pair(at.left, at.top), c.squares[static_cast<std::size_t>(i)]) << i;
      EXPECT_EQ(at.width, 540);
    }
    std::vector<int> barTops;
    // Goes on until an index is not found, so an extra bar would fail the comparison too.
    for (int i = 0; screen().find({"Decine", i}); ++i) barTops.push_back(control("Decine", i).at.top);
    EXPECT_EQ(barTops, c.barTops);
    EXPECT_EQ(screen().find({"BottoneDecine"}) != nullptr, !c.barTops.empty());
  }
}

TEST_F(UnitSquareBuilders, ConfermaJudgesTheBuiltValue) {
  struct Case {
    const char* button;
    int number, tens, units;
    bool right;
  };
  // The value is ten times the tens shown plus the units shown. Three clicks on tens and four on
  // units stop at 2 and 4, hence 24.
  const Case cases[] = {
      {"Command2", 0, 0, 0, true},   {"Command2", 7, 0, 7, true},   {"Command2", 7, 0, 6, false},
      {"Command2", 0, 0, 1, false},  {"Command2", 9, 0, 12, true},  // clicks past the ninth add nothing
      {"Command3", 0, 0, 0, true},   {"Command3", 10, 1, 0, true},  {"Command3", 10, 0, 9, false},
      {"Command3", 10, 1, 1, false}, {"Command3", 9, 1, 9, false},   // 19
      {"Command3", 10, 2, 0, false}, {"Command3", 10, 3, 4, false},  // 20 and 24
      {"Command3", 6, 0, 6, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.number) + " from " + std::to_string(c.tens) +
                 " and " + std::to_string(c.units));
    open(c.button, c.number);
    build(c.tens, c.units);
    click("BottoneConferma");
    // Expecting exactly 1 or 0 in each case also shows that the counts start afresh at each
    // opening.
    EXPECT_EQ(stato().QuantiEsatti, c.right ? 1 : 0);
    EXPECT_EQ(stato().QuantiErrati, c.right ? 0 : 1);
    EXPECT_EQ(control("ComandoIconaSi").visible, c.right);
    EXPECT_EQ(control("ComandoIconaNo").visible, !c.right);
  }
}

TEST_F(UnitSquareBuilders, AWrongBuildStaysAndCountsAtEachConfirmation) {
  open("Command3", 5);
  build(0, 3);
  click("BottoneConferma");
  click("BottoneConferma");
  EXPECT_EQ(caption("EtichettaErrati"), " 2");
  // The whole list is compared, so opening and building must play nothing.
  EXPECT_EQ(platform.played, std::vector<std::string>(2, quorina::PercorsoSuono(platform, "no.wav")));
  EXPECT_EQ(shown("Unita", 9), first(3, 9));
  // Adds to the three squares still standing: 3 + 2 = 5, the number asked.
  build(0, 2);
  click("BottoneConferma");
  EXPECT_EQ(caption("EtichettaEsatti"), " 1");
}

TEST_F(UnitSquareBuilders, WhileWaitingThePiecesChangeButNothingIsJudged) {
  open("Command3", 10, true, 4);
  build(1, 0);
  click("BottoneConferma");
  EXPECT_FALSE(control("BottoneConferma").enabled);
  EXPECT_TRUE(control("BottoneAvanti").enabled);

  // Comes on top of the bar already there, giving 2 tens and 2 units.
  build(1, 2);
  EXPECT_EQ(shown("Decine", 2), first(2, 2));
  EXPECT_EQ(shown("Unita", 9), first(2, 9));
  click("BottoneRicomincia");
  EXPECT_EQ(shown("Decine", 2), first(0, 2));
  EXPECT_FALSE(control("BottoneConferma").enabled);
  EXPECT_EQ(caption("EtichettaNumero"), "DIECI");
  EXPECT_EQ(screen().properties().background, (*quorina::TavolozzaDi("Form9"))[4]);
  // The right value is built again, yet the click on the disabled button must not raise the count
  // to 2.
  build(1, 0);
  click("BottoneConferma");
  EXPECT_EQ(caption("EtichettaEsatti"), " 1");
  EXPECT_EQ(stato().QuantiErrati, 0);

  // Scripted before the click, since "avanti" draws the new colour and number at once.
  script({{2, 18}, {3, 11}});
  click("BottoneAvanti");
  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_EQ(caption("EtichettaNumero"), "TRE");
  EXPECT_EQ(shown("Decine", 2), first(0, 2));
  EXPECT_EQ(form().QuanteDecine, 0);
  EXPECT_TRUE(control("BottoneConferma").enabled);
  EXPECT_FALSE(control("BottoneAvanti").enabled);
  EXPECT_TRUE(control("ComandoIconaSi").visible);
}

TEST_F(UnitSquareBuilders, WithoutTheWaitARightAnswerStartsAnEmptyBuild) {
  open("Command2", 4, false);
  build(0, 4);
  script({{1, 4, 1}, {1, 18}, {6, 10}});  // the cheer, then the next question
  // This one click judges, cheers and asks the next question. The cheer's draw of 1 selects
  // si1.wav, so it has to come first in the script.
  click("BottoneConferma");
  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_EQ(platform.played.back(), quorina::PercorsoSuono(platform, "si1.wav"));
  EXPECT_EQ(caption("EtichettaNumero"), "SEI");
  EXPECT_EQ(shown("Unita", 9), first(0, 9));
  EXPECT_EQ(form().QuanteUnita, 0);
  EXPECT_TRUE(control("ComandoIconaSi").visible);
  EXPECT_TRUE(control("BottoneConferma").enabled);
  EXPECT_FALSE(control("BottoneAvanti").visible);
}

}  // namespace
