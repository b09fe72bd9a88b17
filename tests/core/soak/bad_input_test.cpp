// Inputs no sensible child gives, and every child does: huge pastes, numbers
// beyond a double, Enter held down, drops on oneself, counts at their limit,
// events for controls that are not there. Nothing may crash, and every count
// must say what happened.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/exercises/exercise_fixture.h"

namespace {

using testing_support::Draw;
using testing_support::ExerciseFixture;
using namespace std::string_literals;

const std::string kMegabyte(std::size_t{1} << 20, '7');

// Everything a child could see change on a screen.
using Look = std::vector<std::tuple<std::string, int, std::string, bool, bool, bool>>;

Look look(const ui::Screen& screen) {
  Look seen;
  for (const auto& c : screen.controls())
    seen.emplace_back(c.id.name, c.id.index, c.caption, c.visible, c.enabled, c.checked);
  seen.emplace_back("(background)", 0, std::to_string(screen.properties().background), false, false, false);
  return seen;
}

// The exercises opened below, each asking for 7.
struct Exercise {
  const char* button;
  const char* screen;
  std::vector<Draw> draws;  // set-up draws that make the question's answer 7
};
const Exercise kDigits{"Command18", "Form14", {{0, 18}, {7, 10, 1}}};          // LeggiNumero
const Exercise kWords{"Command20", "Form5", {{0, 18}, {7, 9, 1}}};             // "SETTE"
const Exercise kSentence{"Command5", "Form26", {{0, 18}, {7, 7, 4}, {3, 7}}};  // " 4 + 3 = ___", LeggiCifre
const Exercise kAbacus{"Command4", "Form4", {{0, 18}, {7, 10}}};               // beads and "Conferma"

class BadInput : public ExerciseFixture {
 protected:
  void open(const Exercise& exercise, bool wait = true) {
    ExerciseFixture::open(exercise.button, exercise.draws, wait);
    ASSERT_EQ(screen().name(), exercise.screen);
  }
  int judged() { return stato().QuantiEsatti + stato().QuantiErrati; }
};

TEST_F(BadInput, PastedAnswersAreJudgedOnceAndNothingBreaks) {
  struct Case {
    const Exercise& exercise;
    std::string text;
    bool right;
  };
  const Case cases[] = {
      {kDigits, kMegabyte, false},                                    // a million sevens reads as infinity
      {kDigits, std::string(kMegabyte.size() - 1, ' ') + "7", true},  // blanks are removed before reading
      {kDigits, std::string(kMegabyte.size(), 'a'), false},
      {kDigits, "1e400", false},
      {kDigits, "-1e400", false},
      {kDigits, "1e-400", false},
      {kDigits, "&HFFFFFFFFFFFFFFFFFFFFFFFF", false},
      {kDigits,
       "7\0"s
       "8",
       true},  // reading stops at the NUL
      {kDigits, "\xF0\x9F\x98\x80", false},
      {kDigits, "\xFF\xFE", false},
      {kWords, std::string(kMegabyte.size(), 'A'), false},
      {kWords, "SETTE\0"s, false},  // a NUL is not a blank
      {kWords, "\xD7\xA9\xD7\x91\xD7\xA2", false},
      {kSentence, kMegabyte, false},
      {kSentence, "1e400", false},  // the digits alone: 1400
      {kSentence,
       "\x01"
       "7\x7F",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.exercise.screen) + " " + std::to_string(c.text.size()) +
                 " bytes: " + c.text.substr(0, 12));
    open(c.exercise);
    const auto sounds = platform.played.size();
    if (c.right) random.scriptDraw(0, 4);  // the cheer
    answer(c.text);
    EXPECT_EQ(stato().QuantiEsatti, c.right ? 1 : 0);
    EXPECT_EQ(stato().QuantiErrati, c.right ? 0 : 1);
    EXPECT_EQ(platform.played.size(), sounds + 1);
  }
}

TEST_F(BadInput, EnterHeldDownJudgesARightAnswerOnceAndAWrongOneEveryTime) {
  struct Case {
    bool wait;
    const char* text;
    int right, wrong;
    bool boxEnabledAfter;
  };
  const Case cases[] = {
      // Waiting: the box is disabled after the right answer and takes no more key-ups.
      {true, "7", 1, 0, false},
      // Not waiting: the next question empties the box, and an empty box is not judged.
      {false, "7", 1, 0, true},
      // A wrong answer stays in the box and counts at every release.
      {true, "8", 0, 100, true},
      {false, "8", 0, 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.wait ? "waiting, " : "moving on, ") + c.text);
    open(kDigits, c.wait);
    const auto sounds = platform.played.size();
    type(c.text);
    for (int i = 0; i < 100; ++i) release();
    EXPECT_EQ(stato().QuantiEsatti, c.right);
    EXPECT_EQ(stato().QuantiErrati, c.wrong);
    EXPECT_EQ(platform.played.size(), sounds + static_cast<std::size_t>(c.right + c.wrong));
    EXPECT_EQ(control("Text1").enabled, c.boxEnabledAfter);
  }
}

TEST_F(BadInput, DroppingAControlOnItselfChangesNothing) {
  for (const Exercise* exercise : {&kDigits, &kAbacus, &kSentence}) {
    SCOPED_TRACE(exercise->screen);
    open(*exercise);
    const Look before = look(screen());
    const auto sounds = platform.played.size();
    for (const auto& c : std::vector<ui::Control>(screen().controls())) send(ui::Event::drop(c.id, c.id));
    EXPECT_EQ(look(screen()), before);
    EXPECT_EQ(judged(), 0);
    EXPECT_EQ(platform.played.size(), sounds);
  }
}

TEST_F(BadInput, CountersStopAtTheLargest16BitValue) {
  struct Case {
    const char* text;  // empty: the right answer of the question showing
    std::int16_t quorina::StatoProgramma::*counter;
    const char* label;
  };
  const Case cases[] = {
      {"", &quorina::StatoProgramma::QuantiEsatti, "EtichettaEsatti"},
      {"0", &quorina::StatoProgramma::QuantiErrati, "EtichettaErrati"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    open(kDigits, false);
    for (int i = 0; i < 32767; ++i) answer(*c.text ? c.text : std::to_string(stato().NumeroCorrente));
    ASSERT_EQ(stato().*c.counter, 32767);
    ASSERT_EQ(caption(c.label), " 32767");
    const auto sounds = platform.played.size();
    answer(*c.text ? c.text : std::to_string(stato().NumeroCorrente));
    EXPECT_EQ(stato().*c.counter, 32767);
    EXPECT_EQ(caption(c.label), " 32767");
    EXPECT_EQ(platform.played.size(), sounds + 1);  // still judged, with its sound
    EXPECT_EQ(judged(), 32767);                     // and the other count untouched
  }
}

TEST_F(BadInput, EventsForControlsThatDoNotExistAreIgnored) {
  const ui::Event strays[] = {
      ui::Event::click({"Nessuno"}),
      ui::Event::click({"Command1", 0}),  // an index on a control that is no array
      ui::Event::mouseDown({"Bot_u", 3}, ui::kLeftButton),
      ui::Event::mouseDown({"pal_u", 99}, ui::kRightButton),
      ui::Event::keyPress({"Nessuno"}, u'7'),
      ui::Event::keyUp({"Text1", 0}, ui::kKeyEnter),
      ui::Event::change({"Text1", 1}, "7"),
      ui::Event::change({""}, "7"),
      ui::Event::drop({"Nessuno"}, {"Text1"}),
      ui::Event::drop({"Text1"}, {"Nessuno"}),
      ui::Event::menuCommand("mnuNessuno"),
      ui::Event::menuCommand(""),
  };
  const auto sendAll = [&] {
    const std::string name = screen().name();
    const Look before = look(screen());
    const auto sounds = platform.played.size();
    const auto boxes = platform.asked.size();
    for (const ui::Event& e : strays) EXPECT_NO_THROW(send(e));
    EXPECT_EQ(nav().openScreens().size(), 1u);
    EXPECT_EQ(screen().name(), name);
    EXPECT_EQ(look(screen()), before);
    EXPECT_EQ(platform.played.size(), sounds);
    EXPECT_EQ(platform.asked.size(), boxes);
  };
  script({{0, 18}, {0, 18}});
  program.Main();
  {
    SCOPED_TRACE("FormAvvio");
    sendAll();
  }
  click("Command1");
  {
    SCOPED_TRACE("FormMenu");
    sendAll();
  }
  for (const Exercise* exercise : {&kDigits, &kAbacus, &kSentence}) {
    SCOPED_TRACE(exercise->screen);
    if (screen().name() == "FormMenu") {
      script(exercise->draws);
      click(exercise->button);
    } else {
      open(*exercise);
    }
    sendAll();
    EXPECT_EQ(judged(), 0);
  }
}

}  // namespace
