// The soak's invariants must catch what they promise to: each case breaks one
// thing on a real screen and expects exactly the checks that name it.
#include "monkey/checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/exercises/operations/reach_a_number_drill.h"
#include "core/support/program_fixture.h"

namespace {

using testing_support::ProgramFixture;

// Reduces the findings to the set of their check names, so a check that fires several times counts
// once, and neither order nor message text matters.
std::set<std::string> checks(const monkey::Violations& found) {
  std::set<std::string> names;
  for (const auto& v : found) names.insert(v.check);
  return names;
}

// Adds access to the live screen and state, so a test can damage them directly, without an event
// that would let the program react and put things right.
class SoakChecks : public ProgramFixture {
 protected:
  // Starts from an empty list on each call, so findings from before the damage cannot leak into
  // the result after it.
  monkey::Violations screenChecks() {
    monkey::Violations found;
    monkey::CheckScreen(screen(), stato(), found);
    return found;
  }
  // Returns a mutable reference, unlike the fixture's control(); index -1 is for a control outside
  // an array.
  ui::Control& edit(const std::string& name, int index = -1) { return screen().control(name, index); }
};

// Each case opens Form14 afresh, proves that no check fires yet, breaks one thing and compares the
// whole set of names. An extra check that fires therefore fails the case just as a missing one
// does.
TEST_F(SoakChecks, ExerciseScreenChecksCatchWhatTheyName) {
  struct Case {
    const char* what;
    // Takes state and screen together, because several checks compare one with the other and some
    // cases must change both.
    std::function<void(quorina::StatoProgramma&, ui::Screen&)> breakIt;
    std::set<std::string> expected;
  };
  const Case cases[] = {
      {"nothing broken", [](auto&, auto&) {}, {}},
      {"a label ahead of its counter",
       [](quorina::StatoProgramma&, ui::Screen& s) { s.control("EtichettaEsatti").caption = " 1"; },
       {"score-label"}},
      {"a counter ahead of its label",
       [](quorina::StatoProgramma& st, ui::Screen&) { st.QuantiErrati = 3; },
       {"score-label"}},
      {"the label without its blank",
       [](quorina::StatoProgramma& st, ui::Screen& s) {
         // The number agrees on both sides, 2 and "2"; only the leading blank is missing, and that
         // alone must be reported.
         st.QuantiEsatti = 2;
         s.control("EtichettaEsatti").caption = "2";
       },
       {"score-label"}},
      {"a negative counter",
       [](quorina::StatoProgramma& st, ui::Screen& s) {
         // Counter and label move to -1 together, so score-label has nothing to report and
         // counter-range is seen on its own.
         st.QuantiEsatti = -1;
         s.control("EtichettaEsatti").caption = " -1";
       },
       {"counter-range"}},
      {"both faces",
       [](quorina::StatoProgramma&, ui::Screen& s) { s.control("ComandoIconaSi").visible = true; },
       {"one-face"}},
      {"no face",
       [](quorina::StatoProgramma&, ui::Screen& s) { s.control("ComandoIconaNo").visible = false; },
       {"one-face"}},
      {"answering with the box disabled",
       [](quorina::StatoProgramma&, ui::Screen& s) { s.control("Text1").enabled = false; },
       {"wait-state", "stuck"}},
      {"waiting with the box enabled",
       [](quorina::StatoProgramma&, ui::Screen& s) { s.control("BottoneAvanti").enabled = true; },
       {"wait-state"}},
      {"no way on",
       [](quorina::StatoProgramma& st, ui::Screen& s) {
         // Switching the option off along with hiding the button keeps avanti-follows-option
         // quiet. With the box disabled as well, neither control can carry the exercise on, and
         // only "stuck" is expected.
         st.AttendiBottone = false;
         s.control("BottoneAvanti").visible = false;
         s.control("Text1").enabled = false;
       },
       {"stuck"}},
      {"avanti shown with the option off",
       [](quorina::StatoProgramma& st, ui::Screen&) { st.AttendiBottone = false; },
       {"avanti-follows-option"}},
      {"sentences piling up as a log",
       [](quorina::StatoProgramma&, ui::Screen& s) {
         // Fifty sentences of 39 characters make 1950 if all are kept, the growth that the check
         // has to notice.
         for (int i = 0; i < 50; ++i) s.announce("Sbagliato, riprova. Esatti 0, errati 1.");
       },
       {"announcement-bounded"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Needed in every round, since two of the cases switch the option off in the state that all
    // rounds share.
    stato().AttendiBottone = true;  // as the menu leaves it: Form14 will wait for "avanti"
    // Scripted before opening because openFromMenu puts its own values in front: two for the title
    // and the menu in the first round, one for the menu in later rounds.
    random.script({0.0, 0.5});
    openFromMenu("Command18");
    ASSERT_EQ(screen().name(), "Form14");
    // Also shows that the damage of the previous case did not survive the reopening; without it a
    // leftover could pass for the new finding.
    ASSERT_TRUE(checks(screenChecks()).empty());
    c.breakIt(stato(), screen());
    EXPECT_EQ(checks(screenChecks()), c.expected);
  }
}

TEST_F(SoakChecks, TheReachANumberCountMustBeTheSquaresSeenOnTheStrip) {
  struct Case {
    const char* what;
    std::function<void(ui::Screen&)> breakIt;
    std::set<std::string> expected;
  };
  // The return type is spelled out because a deduced one would drop the reference, and ++count(s)
  // needs the form's own field. The cast throws if another screen is open.
  const auto count = [](ui::Screen& s) -> std::int16_t& {
    return dynamic_cast<quorina::Form28&>(s).QuanteUnita;
  };
  const Case cases[] = {
      {"nothing broken", [](ui::Screen&) {}, {}},
      {"one more counted", [&](ui::Screen& s) { ++count(s); }, {"strip-count"}},
      {"a square on another",
       [](ui::Screen& s) { s.control("Unita", 1).at = s.control("Unita", 0).at; },
       {"strip-slot"}},
      {"a square half on another",
       [](ui::Screen& s) { s.control("Unita", 1).at.left -= 300; },
       {"strip-slot"}},
      {"a square off both",
       [&](ui::Screen& s) {
         // Taking the square off the strip would also upset the count, so the count goes down with
         // it and only the misplaced square is left to report.
         s.control("Unita", 1).at.top = 100;
         --count(s);
       },
       {"strip-slot"}},
      {"a square hidden", [](ui::Screen& s) { s.control("Unita", 5).visible = false; }, {"strip-slot"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // 3.5 / 11 is what ScriptedRandom::value(3, 11) gives: the middle of the fourth of eleven
    // equal slices, away from the edges where rounding could turn 3 into 2 or 4.
    random.script({0.0, 0.0, 3.5 / 11});  // target 0, three squares on the strip
    openFromMenu("Command27");
    ASSERT_EQ(screen().name(), "Form28");
    ASSERT_TRUE(checks(screenChecks()).empty());
    c.breakIt(screen());
    EXPECT_EQ(checks(screenChecks()), c.expected);
  }
}

TEST_F(SoakChecks, MenuOptionMustBeOneAndMirrorTheWaitOption) {
  random.script({0.0, 0.0});
  program.Main();
  click("Command1");
  ASSERT_TRUE(checks(screenChecks()).empty());
  // Changes the state behind the menu's back, so the chosen option no longer matches it.
  stato().AttendiBottone = false;
  EXPECT_EQ(checks(screenChecks()), std::set<std::string>{"menu-option"});
  // Option 0 is the choice without waiting; clicking it brings the menu back in line with the
  // false set above.
  click("Option1", 0);
  ASSERT_TRUE(checks(screenChecks()).empty());
  // Set directly instead of clicked, so option 0 stays checked too and two options are on at once.
  edit("Option1", 1).checked = true;
  EXPECT_EQ(checks(screenChecks()), std::set<std::string>{"menu-option"});
}

// Feeds CheckVerdict made-up scenes and sounds instead of playing them. Both counts falling to
// zero in silence is accepted as a reset, while 4 going to 3 is not.
TEST_F(SoakChecks, VerdictChecksFollowTheSoundsOfOneEvent) {
  struct Case {
    const char* what;
    monkey::Scene before, after;
    std::vector<std::string> played;
    std::set<std::string> expected;
  };
  // As the cases use it: 4 right, 2 wrong, happy face hidden, sad face shown.
  const monkey::Scene start{4, 2, false, true};
  // At 32767, the largest 16-bit value, a right answer cannot raise the count, so an unchanged
  // count with a cheer is accepted there.
  const Case cases[] = {
      {"nothing happened", start, start, {}, {}},
      {"a right answer", start, {5, 2, true, false}, {"si3"}, {}},
      {"a wrong answer", start, {4, 3, false, true}, {"no"}, {}},
      {"a count reset", start, {0, 0, false, true}, {}, {}},
      {"a right answer at the top stays there",
       {32767, 0, false, true},
       {32767, 0, true, false},
       {"si1"},
       {}},
      {"a count up without a sound", start, {5, 2, false, true}, {}, {"count-follows-verdict"}},
      {"the wrong counter moved", start, {4, 3, true, false}, {"si2"}, {"count-follows-verdict"}},
      {"a count taken back", start, {3, 2, false, true}, {}, {"count-follows-verdict"}},
      {"a right answer with the sad face", start, {5, 2, false, true}, {"si4"}, {"face-follows-verdict"}},
      {"faces swapped without a verdict", start, {4, 2, true, false}, {}, {"face-follows-verdict"}},
      {"two verdicts in one event",
       start,
       {5, 3, true, false},
       {"si1", "no"},
       {"one-verdict", "face-follows-verdict"}},
      {"a sound that is no verdict", start, start, {"beep"}, {"sound-name"}},
  };
  // One opening serves all the cases, because they only pass values and leave the live screen
  // alone.
  random.script({0.0, 0.5});
  openFromMenu("Command18");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    monkey::Violations found;
    monkey::CheckVerdict(screen(), c.before, c.after, c.played, found);
    EXPECT_EQ(checks(found), c.expected);
  }
}

TEST_F(SoakChecks, FreshScreenStartsFromZeroWithTheSadFace) {
  random.script({0.0, 0.5});
  openFromMenu("Command18");
  monkey::Violations found;
  monkey::CheckFresh(screen(), stato(), found);
  EXPECT_TRUE(found.empty());
  // Counter and label change together and still agree, so it is the non-zero start itself that has
  // to be caught.
  stato().QuantiErrati = 1;
  edit("EtichettaErrati").caption = " 1";
  monkey::CheckFresh(screen(), stato(), found);
  EXPECT_EQ(checks(found), std::set<std::string>{"fresh-screen"});
}

// Disabling Text1 is expected to raise line-ticks alone here, whereas the same change on Form14
// raises wait-state and stuck.
TEST_F(SoakChecks, NumberLineAsksOneTickWhileAnsweringAndNoneWhileWaiting) {
  struct Case {
    const char* what;
    std::function<void(ui::Screen&)> breakIt;
    std::set<std::string> expected;
  };
  const Case cases[] = {
      {"nothing broken", [](ui::Screen&) {}, {}},
      {"waiting in the middle of a line",
       [](ui::Screen& s) { s.control("Text1").enabled = false; },
       {"line-ticks"}},
      {"two ticks asked", [](ui::Screen& s) { s.control("Line2", 0).lineColor = 0xFF0000; }, {"line-ticks"}},
      {"the asked tick numbered",
       [](ui::Screen& s) { s.control("Label3", 7).visible = true; },
       {"line-ticks"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stato().AttendiBottone = true;
    random.script({0.5, 0.7});  // Form23: the reference tick 5, tick 7 asked
    openFromMenu("Command28");
    ASSERT_EQ(screen().name(), "Form23");
    ASSERT_TRUE(checks(screenChecks()).empty());
    c.breakIt(screen());
    EXPECT_EQ(checks(screenChecks()), c.expected);
  }
}

TEST_F(SoakChecks, AnswerControlsComeFromTheBoxOrTheTable) {
  random.script({0.0, 0.5});
  openFromMenu("Command18");
  EXPECT_EQ(monkey::AnswerControls(screen()), std::vector<ui::ControlId>{{"Text1"}});
  openFromMenu("Command4");
  ASSERT_EQ(screen().name(), "Form4");
  EXPECT_EQ(monkey::AnswerControls(screen()), std::vector<ui::ControlId>{{"BottoneConferma"}});
  // One value for the menu's background. The question asked on leaving needs no script, since the
  // platform answers Yes by default.
  random.script({0.0});
  menu("mnuEsci");
  ASSERT_EQ(screen().name(), "FormMenu");
  // The menu gives no value at all, which is different from an empty list of controls.
  EXPECT_EQ(monkey::AnswerControls(screen()), std::nullopt);
}

}  // namespace
