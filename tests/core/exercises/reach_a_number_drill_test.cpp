/*
 * Drives the screen behind Command27 with scripted draws, drops and clicks, and checks that its
 * own record of the squares matches what is drawn. A test opens a question with a target and a
 * starting count, moves squares between strip and bin, and then confirms. After the moves it
 * compares the place of each square, the count held by the form, and the tallies of right and
 * wrong answers. Draws have to be scripted before the action that uses them, so a next question is
 * scripted before BottoneAvanti is clicked.
 */
#include "core/exercises/operations/reach_a_number_drill.h"

#include <functional>

#include "core/frame/suoni.h"
#include "core/frame/tavolozza.h"
#include "exercise_fixture.h"

namespace {

using quorina::Form28;
using testing_support::Draw;
using testing_support::ExerciseFixture;

// The tables below write the bin as a plain 0 and the slots as 1 to 10, so they agree with placeOf
// and onStrip only while this constant is 0.
constexpr int kBin = Form28::kNelCestino;

// Draws of one question: colour, target, starting count.
std::vector<Draw> question(int target, int start, int colour = 0) {
  // The order matters, because the screen takes its draws in this sequence. The second figure is
  // the number of possible values: 11 lets target and start run from 0 to 10.
  return {{colour, 18}, {target, 11}, {start, 11}};
}

class ReachANumber : public ExerciseFixture {
 protected:
  // The cast to a reference throws std::bad_cast if another screen is open, so call this only
  // after open has succeeded.
  Form28& form() { return dynamic_cast<Form28&>(screen()); }
  void open(int target, int start, bool wait = true) {
    // The qualified name is needed because this open hides the one of the base class.
    ExerciseFixture::open("Command27", question(target, start), wait);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(screen().name(), "Form28");
  }
  void drop(int square, const std::string& on, int index = -1) {
    // An index of -1 goes with targets that are named without one, such as picture1; Unita as a
    // target needs its index.
    send(ui::Event::drop({"Unita", square}, {on, index}));
  }
  std::vector<int> places() {
    std::vector<int> p;
    for (int i = 0; i < Form28::kQuadretti; ++i) p.push_back(form().Posto(i));
    return p;
  }
  // Where a square stands: slot k of the strip, or the pile on the bin.
  static std::pair<int, int> placeOf(int slot) {
    // Squares in the bin share one point, so they lie in a pile.
    if (slot == kBin) return {5080, 2440};
    // Slots count from 1: slot 1 stands at left 955 (240 + 715) and slot 10 at 7390.
    return {240 + 715 * slot, 3960};
  }
  // The places as the child sees them: each square stands where its place says.
  void expectDrawn() {
    for (int i = 0; i < Form28::kQuadretti; ++i) {
      const ui::Rect at = control("Unita", i).at;
      EXPECT_EQ(std::make_pair(at.left, at.top), placeOf(form().Posto(i))) << "Unita(" << i << ")";
    }
  }
  int onStrip() {
    int count = 0;
    // Counted from the places and not from QuanteUnita, so that the tests can hold one against the
    // other.
    for (int p : places()) count += p != kBin ? 1 : 0;
    return count;
  }
};

TEST_F(ReachANumber, EachQuestionLaysTheStartingSquaresOnTheFirstSlots) {
  struct Case {
    int target, start;
    // Entry i is the slot of Unita(i), or 0 for the bin.
    std::vector<int> places;
  };
  const Case cases[] = {
      {4, 4, {1, 2, 3, 4, 0, 0, 0, 0, 0, 0}},
      {0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {0, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {10, 3, {1, 2, 3, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.target) + " from " + std::to_string(c.start));
    open(c.target, c.start);
    // Nothing left over means that the question took all three scripted draws.
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(caption("EtichettaNumero"), std::to_string(c.target));
    EXPECT_EQ(stato().NumeroCorrente, c.target);
    EXPECT_EQ(form().QuanteUnita, c.start);
    EXPECT_EQ(places(), c.places);
    expectDrawn();
    // Confirming straight away is right only when the strip already holds the target.
    click("BottoneConferma");
    // Each open starts the tallies afresh, so they are 0 or 1 here and do not add up over the
    // cases. Target 4 from 4 gives one right answer; target 0 from 10 gives one wrong.
    EXPECT_EQ(stato().QuantiEsatti, c.target == c.start ? 1 : 0);
    EXPECT_EQ(stato().QuantiErrati, c.target == c.start ? 0 : 1);
  }
}

TEST_F(ReachANumber, DropsMoveSquaresAcrossAndADropWhereTheSquareLiesChangesNothing) {
  // The steps build on each other: places is the state after this step and all those before it, so
  // reordering or removing a row changes the rows that follow.
  struct Step {
    int square;
    const char* on;
    int index;
    std::vector<int> places;
  };
  const Step steps[] = {
      {0, "picture1", -1, {1, 2, 3, 0, 0, 0, 0, 0, 0, 0}},         // back on the strip
      {5, "Image1", -1, {1, 2, 3, 0, 0, 0, 0, 0, 0, 0}},           // back on the bin
      {1, "Image1", -1, {1, 0, 3, 0, 0, 0, 0, 0, 0, 0}},           // a gap at slot 2
      {0, "Image1", -1, {0, 0, 3, 0, 0, 0, 0, 0, 0, 0}},           //
      {7, "picture1", -1, {0, 0, 3, 0, 0, 0, 0, 1, 0, 0}},         // the lowest gap first
      {8, "picture1", -1, {0, 0, 3, 0, 0, 0, 0, 1, 2, 0}},         //
      {9, "picture1", -1, {0, 0, 3, 0, 0, 0, 0, 1, 2, 4}},         // then past the last
      {4, "Unita", 2, {0, 0, 3, 0, 0, 0, 0, 1, 2, 4}},             // on a square of the strip
      {2, "Unita", 4, {0, 0, 3, 0, 0, 0, 0, 1, 2, 4}},             // on the pile
      {2, "EtichettaNumero", -1, {0, 0, 3, 0, 0, 0, 0, 1, 2, 4}},  //
      {2, "BottoneConferma", -1, {0, 0, 3, 0, 0, 0, 0, 1, 2, 4}},  //
      {2, "Unita", 2, {0, 0, 3, 0, 0, 0, 0, 1, 2, 4}},             // on itself
  };
  // Squares 0, 1 and 2 begin on slots 1, 2 and 3. Once 1 and 0 are in the bin only slot 3 is
  // taken, so squares 7, 8 and 9 get slots 1, 2 and 4.
  open(9, 3);
  for (const Step& s : steps) {
    SCOPED_TRACE("Unita(" + std::to_string(s.square) + ") on " + s.on);
    drop(s.square, s.on, s.index);
    EXPECT_EQ(places(), s.places);
    // The form's count must follow real moves only; a drop that changes no place must not change
    // it either.
    EXPECT_EQ(form().QuanteUnita, onStrip());
    expectDrawn();
  }
  // Moving squares makes no sound, whether or not the drop changes anything.
  EXPECT_TRUE(platform.played.empty());
}

TEST_F(ReachANumber, TheStripFillsToTenAndEmptiesToZero) {
  open(10, 0);
  // Going from the last square to the first shows that slots are given by order of arrival: square
  // 9 takes slot 1 and square 0 takes slot 10.
  for (int i = 9; i >= 0; --i) drop(i, "picture1");
  EXPECT_EQ(places(), (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(form().QuanteUnita, 10);
  expectDrawn();
  click("BottoneConferma");
  EXPECT_EQ(stato().QuantiEsatti, 1);

  // This must come before the click, since BottoneAvanti draws the next question at once.
  script(question(0, 10));
  click("BottoneAvanti");
  for (int i = 0; i < Form28::kQuadretti; ++i) drop(i, "Image1");
  drop(3, "Image1");  // once more: the count never goes below the empty strip
  EXPECT_EQ(form().QuanteUnita, 0);
  expectDrawn();
  click("BottoneConferma");
  // The same exercise is still open, so this right answer adds to the first one.
  EXPECT_EQ(stato().QuantiEsatti, 2);
}

TEST_F(ReachANumber, ConfermaJudgesTheSquaresThatCanBeSeen) {
  struct Case {
    int target, start;
    // Pairs of square and drop target, carried out in order before confirming.
    std::vector<std::pair<int, const char*>> drops;
    bool right;
  };
  // In the fifth case 4 squares become 3, then 5, which meets the target. In the last, square 1
  // leaves and comes back, and its second drop on the strip adds nothing: 4 is not 5.
  const Case cases[] = {
      {3, 3, {{0, "picture1"}, {2, "picture1"}}, true},  // dropped back where they lay
      {3, 3, {{6, "Image1"}}, true},
      {3, 3, {{0, "Image1"}, {0, "Image1"}}, false},
      {3, 4, {{1, "Image1"}}, true},
      {5, 4, {{1, "Image1"}, {8, "picture1"}, {9, "picture1"}}, true},
      {5, 4, {{1, "Image1"}, {1, "picture1"}, {1, "picture1"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.target) + " from " + std::to_string(c.start) + ", " +
                 std::to_string(c.drops.size()) + " drops");
    open(c.target, c.start);
    for (const auto& [square, on] : c.drops) drop(square, on);
    EXPECT_EQ(form().QuanteUnita, onStrip());
    click("BottoneConferma");
    EXPECT_EQ(stato().QuantiEsatti, c.right ? 1 : 0);
    EXPECT_EQ(stato().QuantiErrati, c.right ? 0 : 1);
    // A wrong answer ends with the sound "no" and a right one with some other; back() needs at
    // least one sound to have been played.
    EXPECT_EQ(platform.played.back() == "no", !c.right);
  }
}

TEST_F(ReachANumber, TheKeyboardMovesASquareAcrossByTheSameRules) {
  open(2, 3);
  click("Unita", 1);  // Space on a square of the strip: to the bin
  EXPECT_EQ(places(), (std::vector<int>{1, 0, 3, 0, 0, 0, 0, 0, 0, 0}));
  click("Unita", 6);  // and from the bin to the lowest free slot
  EXPECT_EQ(places(), (std::vector<int>{1, 0, 3, 0, 0, 0, 2, 0, 0, 0}));
  // Squares 0 and 6 both go back to the bin, which leaves square 2 alone on slot 3. Square 9 then
  // makes two, the target.
  click("Unita", 0);
  click("Unita", 6);
  EXPECT_EQ(places(), (std::vector<int>{0, 0, 3, 0, 0, 0, 0, 0, 0, 0}));
  click("Unita", 9);
  EXPECT_EQ(form().QuanteUnita, 2);
  expectDrawn();
  click("BottoneConferma");
  EXPECT_EQ(caption("EtichettaEsatti"), " 1");
}

TEST_F(ReachANumber, WhileWaitingTheSquaresStillMoveAndAvantiPutsThemBack) {
  open(1, 1);
  click("BottoneConferma");
  EXPECT_FALSE(control("BottoneConferma").enabled);
  EXPECT_TRUE(control("BottoneAvanti").enabled);
  drop(4, "picture1");
  // The question has been judged, yet the strip still takes squares: 1 becomes 2.
  EXPECT_EQ(form().QuanteUnita, 2);
  // The strip now holds 2 against a target of 1, so a confirm that got through would count as an
  // error. The disabled button must ignore the click.
  click("BottoneConferma");
  EXPECT_EQ(stato().QuantiErrati, 0);

  script(question(6, 2, 5));
  click("BottoneAvanti");
  EXPECT_EQ(random.remaining(), 0u);
  // The scripted colour 5 is used as an index into the palette of Form28.
  EXPECT_EQ(screen().properties().background, (*quorina::TavolozzaDi("Form28"))[5]);
  // The extra square dropped while waiting is gone, and the strip holds the 2 starting squares of
  // the new question.
  EXPECT_EQ(places(), (std::vector<int>{1, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(caption("EtichettaNumero"), "6");
  EXPECT_TRUE(control("BottoneConferma").enabled);
  EXPECT_FALSE(control("BottoneAvanti").enabled);
}

// Each square says where it lies, and says it anew when it moves.
TEST_F(ReachANumber, SquaresSayWhereTheyLie) {
  open(6, 2);
  // Reads the controls anew at each call, so the same lambda serves before and after the moves.
  const auto names = [&] {
    std::vector<std::string> n;
    for (int i = 0; i < Form28::kQuadretti; ++i) n.push_back(control("Unita", i).accessibleName);
    return n;
  };
  const std::string strip = "quadratino sulla striscia";
  const std::string bin = "quadratino nel cestino";
  EXPECT_EQ(names(), (std::vector<std::string>{strip, strip, bin, bin, bin, bin, bin, bin, bin, bin}));
  drop(5, "picture1");
  click("Unita", 0);  // Space on a square moves it across
  EXPECT_EQ(names(), (std::vector<std::string>{bin, strip, bin, bin, bin, strip, bin, bin, bin, bin}));
  EXPECT_EQ(static_cast<quorina::SchermataEsercizio&>(form()).DomandaParlata(),
            "Forma il numero 6 con i quadratini sulla striscia.");
}

// A move says how the strip stands now; a drop that moves nothing says nothing.
TEST_F(ReachANumber, AMoveSaysHowManySquaresLieOnTheStrip) {
  open(6, 1);
  struct Step {
    // The lambdas only run when the loop calls move, so each acts on the strip left by the step
    // before. The count goes 1, 2, 1, 0, 0, 0, 1.
    std::function<void()> move;
    bool moves;
    const char* said;  // the announcement after the step
  };
  const Step steps[] = {
      {[&] { drop(4, "picture1"); }, true, "Sulla striscia ora ci sono 2 quadratini."},
      {[&] { click("Unita", 0); }, true, "Sulla striscia ora c'è 1 quadratino."},
      {[&] { drop(4, "Image1"); }, true, "La striscia ora è vuota."},
      {[&] { drop(4, "Image1"); }, false, "La striscia ora è vuota."},
      {[&] { drop(7, "Unita", 2); }, false, "La striscia ora è vuota."},
      {[&] { click("Unita", 7); }, true, "Sulla striscia ora c'è 1 quadratino."},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.said);
    // The text alone cannot show whether a step spoke, because a step without a move leaves the
    // old sentence standing. The serial, taken before the move, changes only with a new
    // announcement.
    const unsigned serial = screen().announcementSerial();
    step.move();
    EXPECT_EQ(screen().announcement(), step.said);
    EXPECT_EQ(screen().announcementSerial() != serial, step.moves);
    EXPECT_EQ(onStrip(), form().QuanteUnita);
  }
}

}  // namespace
