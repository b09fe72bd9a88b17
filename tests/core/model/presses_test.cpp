// One press of the hand is one press: runs of clicks and held keys, fed as the
// window system gives them.

#include "core/model/presses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the hand did, as the shell sees it: a press ('p') or the toolkit's
// double-click press ('d') at a moment, or a release ('r').
struct Input {
  // Any letter other than 'r' reaches the test as a press, and 'd' sets the second argument of
  // press. The moment of an 'r' is never passed on.
  char what;
  std::uint64_t ms = 0;
};

// The digits of counted stand in the order of inputs, one for each, releases included. "11" for
// one click means that both its press and its release counted.
struct RunCase {
  const char* what;
  std::vector<Input> inputs;
  std::string counted;  // per input: '1' counted, '0' not
};

class PressRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(PressRunTest, CountsOnePressPerRunOfClicks) {
  // With an interval of 400 ms, a press at 1400 after one at 1000 counts, while one at 1399 does
  // not. One PressRun takes all inputs of a case, because each answer depends on what came before.
  ui::PressRun run(400);
  std::string counted;
  for (const Input& input : GetParam().inputs) {
    bool yes = false;
    // A release carries no moment, so its answer follows from the presses before it: it counts
    // once after a counted press, and not after a press that was swallowed or after another
    // release.
    if (input.what == 'r')
      yes = run.release();
    else
      yes = run.press(input.ms, input.what == 'd');
    counted += yes ? '1' : '0';
  }
  EXPECT_EQ(counted, GetParam().counted) << GetParam().what;
}

// In the double click 120 ms apart, the press at 1000 and its release give "11". The press at
// 1120, the double-click press at the same moment and the last release all belong to the same run
// and give "000". Moment 0 stands for an unknown time, so two presses at 0 both count although
// they are no time apart.
INSTANTIATE_TEST_SUITE_P(
    Hands, PressRunTest,
    ::testing::Values(
        RunCase{"one click", {{'p', 1000}, {'r', 1050}}, "11"},
        RunCase{"two slow clicks", {{'p', 1000}, {'r', 1050}, {'p', 1500}, {'r', 1550}}, "1111"},
        RunCase{"a double click 120 ms apart, with the toolkit's double-click press",
                {{'p', 1000}, {'r', 1040}, {'p', 1120}, {'d', 1120}, {'r', 1160}},
                "11000"},
        RunCase{"a triple click 90 ms apart",
                {{'p', 1000}, {'r', 1030}, {'p', 1090}, {'d', 1090}, {'r', 1120}, {'p', 1180}, {'r', 1210}},
                "1100000"},
        // Each press lies within the interval of the one before, not of the first.
        RunCase{"a run of five clicks 300 ms apart is one press",
                {{'p', 100},
                 {'r', 110},
                 {'p', 400},
                 {'r', 410},
                 {'p', 700},
                 {'r', 710},
                 {'p', 1000},
                 {'r', 1010},
                 {'p', 1300},
                 {'r', 1310}},
                "1100000000"},
        RunCase{"a press at the very end of the interval is new",
                {{'p', 1000}, {'r', 1010}, {'p', 1400}, {'r', 1410}},
                "1111"},
        RunCase{"a press just inside the interval is not",
                {{'p', 1000}, {'r', 1010}, {'p', 1399}, {'r', 1410}},
                "1100"},
        RunCase{"a clock that goes back starts afresh",
                {{'p', 5000}, {'r', 5010}, {'p', 100}, {'r', 110}},
                "1111"},
        RunCase{"presses without a moment each count", {{'p', 0}, {'r', 0}, {'p', 0}, {'r', 0}}, "1111"},
        RunCase{"a double-click press alone is no press", {{'d', 7000}, {'r', 7010}}, "00"},
        RunCase{"a release with no press before it", {{'r', 10}}, "0"},
        RunCase{"a second release of one press", {{'p', 10}, {'r', 20}, {'r', 30}}, "110"}));

struct KeyCase {
  const char* what;
  std::vector<ui::KeyRepeats::Key> keys;
  std::string repeats;  // per key: '1' a repeat
};

class KeyRepeatsTest : public ::testing::TestWithParam<KeyCase> {};

// One KeyRepeats sees all keys of a case in order, since a late repeat can be told only from the
// release before it.
TEST_P(KeyRepeatsTest, TellsRepeatsFromStrokes) {
  ui::KeyRepeats repeats;
  std::string seen;
  for (const auto& key : GetParam().keys) seen += repeats.repeat(key) ? '1' : '0';
  EXPECT_EQ(seen, GetParam().repeats) << GetParam().what;
}

constexpr int kSpace = 32, kEnter = 13;

// A key is given as its code, its moment, the toolkit's repeat flag, and true for a release. In
// the late repeat, Space is released at 600 and pressed again at 600, which counts as a repeat
// without the flag. With Enter pressed at 600 instead, or with both moments 0, the press is a
// stroke.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyRepeatsTest,
    ::testing::Values(
        KeyCase{"two strokes",
                {{kSpace, 100, false, false}, {kSpace, 150, false, true}, {kSpace, 400, false, false}},
                "000"},
        KeyCase{"repeats the toolkit flags",
                {{kSpace, 100, false, false}, {kSpace, 600, true, true}, {kSpace, 600, true, false}},
                "011"},
        KeyCase{"a late repeat: press at the moment of the release",
                {{kSpace, 100, false, false}, {kSpace, 600, false, true}, {kSpace, 600, false, false}},
                "001"},
        KeyCase{"another key at the moment of a release is a stroke",
                {{kSpace, 600, false, true}, {kEnter, 600, false, false}},
                "00"},
        KeyCase{"no moment known: only the flag tells",
                {{kSpace, 0, false, true}, {kSpace, 0, false, false}},
                "00"}));

}  // namespace
