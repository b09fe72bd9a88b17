// Where the keyboard goes: which controls take it, the stops Tab goes round
// now (the screen's own places first, then reading order; one stop per place;
// only inside a frame that covers the rest) and where the focus starts.

#include "core/model/tab_order.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/model/controls.h"

namespace {

using ui::ControlId;
using ui::Kind;

// The using line makes add callable from the tests, so each case can fill an empty screen with its
// own controls.
class TableScreen : public ui::Screen {
 public:
  TableScreen() : Screen(ui::fullScreen("Prova", 9000, 6000, 0xFFFFFF, "")) {}
  using Screen::add;
};

const ui::Font kFont = ui::arial(12);

// A plain label takes no keyboard. Setting focusable makes it a stop, which gives the cases a
// control of the lower layer that Tab can reach.
ui::Control focusableLabel(ControlId id, ui::Rect at) {
  ui::Control c = ui::label(std::move(id), "", at, kFont);
  c.focusable = true;
  return c;
}

// A row of three buttons and an answer box under them.
void threeButtonsAndABox(TableScreen& s) {
  // The rows are added out of reading order on purpose: Destra is row 0, Sinistra row 1, Centro
  // row 2. Centro also lies 40 lower than its neighbours and must still read as part of their row,
  // so the order is Sinistra, Centro, Destra, then Text1.
  s.add(ui::button({"Destra"}, "3", {6000, 0, 1000, 500}, kFont));
  s.add(ui::button({"Sinistra"}, "1", {0, 0, 1000, 500}, kFont));
  s.add(ui::button({"Centro"}, "2", {3000, 40, 1000, 500}, kFont));
  s.add(ui::textBox({"Text1"}, "", {0, 2000, 3000, 600}, kFont));
}

// A choice frame over a button, with two options in it.
void choiceFrameOverAButton(TableScreen& s) {
  // The button spans 1000 to 2500 across and 1000 to 1500 down, wholly inside the frame's 500 to
  // 4500 and 500 to 3500. The frame is added later and so lies over it.
  s.add(ui::button({"Sotto"}, "Sotto", {1000, 1000, 1500, 500}, kFont));
  s.add(ui::frame({"Scelta"}, "Scelta", {500, 500, 4000, 3000}, kFont));
  for (int i = 0; i < 2; ++i) {
    // Places inside a frame count from the frame's corner: option 0 at 200, 400 appears at 700,
    // 900 on the screen, and option 1 at 700, 1700. The parent is linked by the frame's name.
    ui::Control& o = s.add(ui::option({"Ordine", i}, "", {200, 400 + 800 * i, 3000, 500}, kFont));
    o.parent = "Scelta";
  }
}

// In broughtToFront the numbers are rows, that is, positions in the order build adds the controls,
// not control indexes. They are applied in turn, so the last one ends on top.
struct StopsCase {
  const char* what;
  std::function<void(TableScreen&)> build;
  std::vector<ControlId> stops;
  std::vector<std::size_t> broughtToFront = {};
};

class TabStopsTest : public ::testing::TestWithParam<StopsCase> {};

TEST_P(TabStopsTest, TabGoesRoundTheStopsOfTheScreenNow) {
  TableScreen screen;
  GetParam().build(screen);
  // The stacking must be made after build has run, because it takes its rows from the controls
  // present at that moment.
  ui::Stacking stacking(screen.controls());
  for (std::size_t row : GetParam().broughtToFront) stacking.bringToFront(row);
  EXPECT_EQ(ui::tabStops(screen, stacking), GetParam().stops) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TabStopsTest,
    ::testing::Values(
        StopsCase{"a row read left to right, then the box below",
                  threeButtonsAndABox,
                  {{"Sinistra"}, {"Centro"}, {"Destra"}, {"Text1"}}},
        StopsCase{"the screen's own places come first, in their order",
                  [](TableScreen& s) {
                    // Text1 reads last by its place, yet comes first with tabIndex 1, followed by
                    // Destra with 2. The two controls left without a place of their own follow in
                    // reading order.
                    threeButtonsAndABox(s);
                    s.control("Text1").tabIndex = 1;
                    s.control("Destra").tabIndex = 2;
                  },
                  {{"Text1"}, {"Destra"}, {"Sinistra"}, {"Centro"}}},
        StopsCase{"what cannot act is no stop",
                  [](TableScreen& s) {
                    threeButtonsAndABox(s);
                    s.control("Sinistra").visible = false;
                    s.control("Centro").enabled = false;
                  },
                  {{"Destra"}, {"Text1"}}},
        StopsCase{"faces, frames, shapes, lines, pictures and plain labels take no keyboard",
                  [](TableScreen& s) {
                    // Each control here has a spot to itself, so none is left out for being
                    // covered. What decides is its kind and its flags, and the focusable label
                    // alone passes.
                    s.add(ui::button({"Faccia"}, "", {0, 0, 500, 500}, kFont)).decorative = true;
                    s.add(ui::label({"Testo"}, "Esatti", {1000, 0, 500, 500}, kFont));
                    s.add(ui::shape({"Pallina"}, ui::ShapeKind::Circle, {2000, 0, 500, 500}, 0xFF0000));
                    s.add(ui::line({"Riga"}, 0, 800, 3000, 800, 1));
                    s.add(ui::picture({"Abaco"}, "abaco", {3000, 0, 500, 500}));
                    s.add(ui::frame({"Cornice"}, "", {0, 5000, 500, 500}, kFont));
                    s.add(focusableLabel({"Quadretto"}, {4000, 0, 500, 500}));
                  },
                  {{"Quadretto"}}},
        StopsCase{"of squares piled on one place, only the later row, which lies on top",
                  [](TableScreen& s) {
                    // The first three share one place, and index 2, the latest row, covers the
                    // other two. Index 3 lies elsewhere, at the top left, and so is read before
                    // the pile's one stop.
                    for (int i = 0; i < 3; ++i) s.add(focusableLabel({"Unita", i}, {2000, 2000, 600, 600}));
                    s.add(focusableLabel({"Unita", 3}, {0, 0, 600, 600}));
                  },
                  {{"Unita", 3}, {"Unita", 2}}},
        StopsCase{"a square brought to the front is the one on top of the pile",
                  [](TableScreen& s) {
                    // Without the 0 in broughtToFront the stop would be index 2, as in the case
                    // above. Raising row 0 puts it over both later rows.
                    for (int i = 0; i < 3; ++i) s.add(focusableLabel({"Unita", i}, {2000, 2000, 600, 600}));
                  },
                  {{"Unita", 0}},
                  {0}},
        StopsCase{"a label under a button is hidden by it: labels lie in the lower layer",
                  [](TableScreen& s) {
                    // The label is added after the button and would win by row order alone. It
                    // spans 100 to 600 both ways, inside the button's 0 to 1000, so it is wholly
                    // hidden.
                    s.add(ui::button({"Sopra"}, "", {0, 0, 1000, 1000}, kFont));
                    s.add(focusableLabel({"Sotto"}, {100, 100, 500, 500}));
                  },
                  {{"Sopra"}}},
        StopsCase{"a control only partly covered is still a stop",
                  [](TableScreen& s) {
                    // Secondo covers Primo from 300 to 600 and leaves its left half free, which is
                    // enough to keep Primo a stop.
                    s.add(focusableLabel({"Primo"}, {0, 0, 600, 600}));
                    s.add(focusableLabel({"Secondo"}, {300, 0, 600, 600}));
                  },
                  {{"Primo"}, {"Secondo"}}},
        StopsCase{"a frame that covers a control keeps the keyboard inside it",
                  choiceFrameOverAButton,
                  {{"Ordine", 0}, {"Ordine", 1}}},
        StopsCase{"once the frame is hidden, the button is the only stop",
                  [](TableScreen& s) {
                    // Hiding the frame frees the button beneath and also takes out the options,
                    // although their own visible flag is not touched here.
                    choiceFrameOverAButton(s);
                    s.control("Scelta").visible = false;
                  },
                  {{"Sotto"}}},
        StopsCase{"controls in a frame are read where the frame places them",
                  [](TableScreen& s) {
                    // Dentro has left 0 within a frame at 4000, so it appears at 4000, to the
                    // right of Fuori at 2000. Read by its own left edge, it would wrongly come
                    // first.
                    s.add(ui::frame({"Cornice"}, "", {4000, 0, 3000, 1000}, kFont));
                    s.add(ui::option({"Dentro"}, "", {0, 0, 1000, 500}, kFont)).parent = "Cornice";
                    s.add(ui::button({"Fuori"}, "", {2000, 0, 1000, 500}, kFont));
                  },
                  {{"Fuori"}, {"Dentro"}}},
        StopsCase{"nothing to stop at", [](TableScreen&) {}, {}}));

// Unlike tabStops, tabChain keeps the hidden Centro, in its reading place between Sinistra and
// Destra. The plain label stays out, since being shown or not is disregarded but the kind of
// control is not.
TEST(TabChainTest, HoldsEveryControlThatTakesTheKeyboardShownOrNot) {
  TableScreen screen;
  threeButtonsAndABox(screen);
  screen.control("Centro").visible = false;
  screen.add(ui::label({"Testo"}, "", {0, 4000, 500, 500}, kFont));
  const std::vector<ControlId> chain = {{"Sinistra"}, {"Centro"}, {"Destra"}, {"Text1"}};
  EXPECT_EQ(ui::tabChain(screen), chain);
}

TEST(TakesKeyboardTest, ByKind) {
  struct Case {
    Kind kind;
    bool decorative, focusable, takes;
  };
  // The focusable flag matters for labels and pictures, but cannot make a stop of a frame, shape
  // or line. A button needs no flag, and loses the keyboard when it is decorative.
  for (const Case& k : {Case{Kind::Button, false, false, true}, Case{Kind::Button, true, false, false},
                        Case{Kind::TextBox, false, false, true}, Case{Kind::Option, false, false, true},
                        Case{Kind::Label, false, false, false}, Case{Kind::Label, false, true, true},
                        Case{Kind::Picture, false, false, false}, Case{Kind::Picture, false, true, true},
                        Case{Kind::Frame, false, true, false}, Case{Kind::Shape, false, true, false},
                        Case{Kind::Line, false, true, false}}) {
    ui::Control c = ui::makeControl(k.kind, {"C"}, {0, 0, 100, 100});
    c.decorative = k.decorative;
    c.focusable = k.focusable;
    EXPECT_EQ(ui::takesKeyboard(c), k.takes) << static_cast<int>(k.kind) << k.decorative << k.focusable;
  }
}

// An empty from means that the focus is nowhere, and is handed to nextStop as a null pointer.
struct NextCase {
  const char* what;
  std::optional<ControlId> from;
  bool forward;
  ControlId expected;
};

class NextStopTest : public ::testing::TestWithParam<NextCase> {};

TEST_P(NextStopTest, TabAndShiftTabGoRoundTheEnds) {
  TableScreen screen;
  threeButtonsAndABox(screen);
  // This label is on the screen but is no stop, which lets one case start from a control that
  // exists outside the round.
  screen.add(ui::label({"Testo"}, "", {0, 4000, 500, 500}, kFont));
  const NextCase& k = GetParam();
  const std::optional<ControlId> next =
      ui::nextStop(screen, ui::Stacking(screen.controls()), k.from ? &*k.from : nullptr, k.forward);
  // The assertion ends the test here when there is no next stop, before the empty optional would
  // be dereferenced below.
  ASSERT_TRUE(next) << k.what;
  EXPECT_EQ(*next, k.expected) << k.what;
}

// The round is Sinistra, Centro, Destra, Text1. Forward from Text1 it wraps to Sinistra, and
// backward from Sinistra to Text1. A start outside the round enters at the first stop going
// forward, and a start from nowhere enters at the last going backward.
INSTANTIATE_TEST_SUITE_P(
    Stops, NextStopTest,
    ::testing::Values(
        NextCase{"on to the next", ControlId{"Sinistra"}, true, {"Centro"}},
        NextCase{"back to the one before", ControlId{"Centro"}, false, {"Sinistra"}},
        NextCase{"from the last round to the first", ControlId{"Text1"}, true, {"Sinistra"}},
        NextCase{"from the first back to the last", ControlId{"Sinistra"}, false, {"Text1"}},
        NextCase{"from a control that is no stop, the first", ControlId{"Testo"}, true, {"Sinistra"}},
        NextCase{"from nowhere backwards, the last", std::nullopt, false, {"Text1"}}));

TEST(NextStopTest, NoneWithoutStops) {
  TableScreen screen;
  screen.add(ui::label({"Testo"}, "", {0, 0, 500, 500}, kFont));
  EXPECT_FALSE(ui::nextStop(screen, ui::Stacking(screen.controls()), nullptr, true));
}

// An empty starts means that no control is to have the keyboard.
struct StartCase {
  const char* what;
  std::function<void(TableScreen&)> build;
  std::optional<ControlId> starts;
};

class StartingFocusTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartingFocusTest, TheKeyboardStartsWhereTheChildActsFirst) {
  TableScreen screen;
  GetParam().build(screen);
  EXPECT_EQ(ui::startingFocus(screen, ui::Stacking(screen.controls())), GetParam().starts) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, StartingFocusTest,
    ::testing::Values(StartCase{"the first in reading order", threeButtonsAndABox, ControlId{"Sinistra"}},
                      StartCase{"the control the screen names",
                                [](TableScreen& s) {
                                  threeButtonsAndABox(s);
                                  // Text1 is the last stop in reading order, so this result can
                                  // come only from firstFocus.
                                  s.properties().firstFocus = {"Text1"};
                                },
                                ControlId{"Text1"}},
                      StartCase{"the first that can act, when the named one cannot",
                                [](TableScreen& s) {
                                  threeButtonsAndABox(s);
                                  // The named box is disabled and the first in reading order is
                                  // hidden, so the search goes on to Centro, the next one that can
                                  // act.
                                  s.properties().firstFocus = {"Text1"};
                                  s.control("Text1").enabled = false;
                                  s.control("Sinistra").visible = false;
                                },
                                ControlId{"Centro"}},
                      StartCase{"a covering frame's chosen option",
                                [](TableScreen& s) {
                                  choiceFrameOverAButton(s);
                                  // The frame covers Sotto, so naming it has no effect. The
                                  // checked option wins over option 0, though that one is the
                                  // frame's first stop.
                                  s.control("Ordine", 1).checked = true;
                                  s.properties().firstFocus = {"Sotto"};
                                },
                                ControlId{"Ordine", 1}},
                      StartCase{"a covering frame's first stop when no option is chosen",
                                [](TableScreen& s) {
                                  choiceFrameOverAButton(s);
                                  s.properties().firstFocus = {"Sotto"};
                                },
                                ControlId{"Ordine", 0}},
                      StartCase{"nowhere on a covering frame with nothing that acts",
                                [](TableScreen& s) {
                                  // The button under the frame is enabled, but it is covered, so
                                  // the focus does not fall back to it even when both options are
                                  // disabled.
                                  choiceFrameOverAButton(s);
                                  s.control("Ordine", 0).enabled = false;
                                  s.control("Ordine", 1).enabled = false;
                                },
                                std::nullopt},
                      StartCase{"nowhere when nothing takes the keyboard",
                                [](TableScreen& s) {
                                  s.add(ui::label({"Testo"}, "", {0, 0, 500, 500}, kFont));
                                },
                                std::nullopt}));

TEST(FocusOnArrivalTest, GoesWhereTheScreenLastAskedElseWhereItStarts) {
  TableScreen screen;
  threeButtonsAndABox(screen);
  // One stacking serves all three checks, because the steps between them change the asked focus
  // and a flag but add no rows. Before any request the answer is the starting focus, Sinistra;
  // after setFocus it is Destra.
  const ui::Stacking stacking(screen.controls());
  EXPECT_EQ(ui::focusOnArrival(screen, stacking), ControlId{"Sinistra"});
  screen.setFocus({"Destra"});
  EXPECT_EQ(ui::focusOnArrival(screen, stacking), ControlId{"Destra"});
  // A request for a control that cannot have the keyboard is passed over.
  screen.control("Destra").enabled = false;
  EXPECT_EQ(ui::focusOnArrival(screen, stacking), ControlId{"Sinistra"});
}

}  // namespace
