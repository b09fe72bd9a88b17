// The unit-square builders' own pieces and buttons; what every builder
// shares is in number_builder_test.cpp.
#include "core/exercises/building/unit_square_builders.h"

#include "exercise_fixture.h"

namespace {

using testing_support::ExerciseFixture;

// Opens a builder screen on a chosen number and gives access to its piece counts through the class
// the two builders share.
class UnitSquareBuilders : public ExerciseFixture {
 protected:
  // Form1 behind "Command2" asks 0 to 9, Form9 behind "Command3" 0 to 10.
  void open(const std::string& button, int number) {
    // The second figure is how many values can be drawn, so it has to differ between the two
    // screens: 10 reaches 9 and 11 reaches 10.
    ExerciseFixture::open(button, {{0, 18}, {number, button == "Command2" ? 10 : 11}});
  }
  quorina::CostruttoreQuadretti& form() { return dynamic_cast<quorina::CostruttoreQuadretti&>(screen()); }
};

TEST_F(UnitSquareBuilders, PiecesAppearInIndexOrderUpToTheirLimitAndRicominciaClearsThemAll) {
  struct Case {
    const char* button;
    const char* adds;
    const char* pieces;
    // The most pieces of this kind the screen will show; the loop presses once more than this to
    // test the stop.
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
    // Refers to the live field of the form, so later clicks show through it. It has to be taken
    // after open, once the screen for this case exists.
    const std::int16_t& count = std::string(c.pieces) == "Unita" ? form().QuanteUnita : form().QuanteDecine;
    // With a limit of 9 the tenth press expects min(10, 9) = 9, so the count must stay put and not
    // run past the last control.
    for (int i = 1; i <= c.limit + 1; ++i) {
      click(c.adds);
      const int expected = std::min(i, c.limit);
      EXPECT_EQ(count, expected);
      EXPECT_EQ(shown(c.pieces, c.limit), firstShown(expected, c.limit));
    }
    // No press of any button takes one piece away: only "Ricomincia", all of them.
    send(ui::Event::mouseDown({c.adds}, ui::kRightButton));
    // The right button on the adding button must leave the count at its limit.
    EXPECT_EQ(count, c.limit);
    click("BottoneRicomincia");
    EXPECT_EQ(form().QuanteUnita + form().QuanteDecine, 0);
    EXPECT_EQ(shown(c.pieces, c.limit), firstShown(0, c.limit));
    // After clearing, the first press must show piece 0 again, so the count really restarts.
    click(c.adds);
    EXPECT_EQ(shown(c.pieces, c.limit), firstShown(1, c.limit));
  }
}

TEST_F(UnitSquareBuilders, ThePiecesAndButtonsStandAtTheirPlaces) {
  struct Case {
    const char* button;
    std::vector<std::pair<int, int>> squares;  // left and top of Unita(0) to Unita(8)
    std::vector<int> barTops;
  };
  // Command2 has three columns of three squares, 840 apart in both directions, and no bars.
  // Command3 has a column of five and one of four, 630 apart, and two bars.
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
    // Runs until the first index that has no control, so the comparison below checks the number of
    // bars as well as their tops.
    for (int i = 0; screen().find({"Decine", i}); ++i) barTops.push_back(control("Decine", i).at.top);
    EXPECT_EQ(barTops, c.barTops);
    EXPECT_EQ(screen().find({"BottoneDecine"}) != nullptr, !c.barTops.empty());
  }
  // These captions and colours are read from the screen opened last, that of Command3.
  EXPECT_EQ(caption("BottoneUnita"), "Unità");
  EXPECT_EQ(control("BottoneUnita").backColor, 0x0000FFu);
  EXPECT_EQ(caption("BottoneDecine"), "Decine");
  EXPECT_EQ(control("BottoneDecine").backColor, 0xFF0000u);
  EXPECT_EQ(caption("BottoneRicomincia"), "Ricomincia");
  // Every case opens with the number 1, which the screen shows in words.
  EXPECT_EQ(caption("EtichettaNumero"), "UNO");
}

}  // namespace
