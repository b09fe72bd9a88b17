/*
 * Drives the addition and subtraction screens and checks what the child gets to see: the sentence
 * with its gap, the verdict, the counts and the sub-mode menu. Random draws are queued before the
 * action that uses them, so a test knows the numbers behind a question and can compare whole
 * captions. Choosing a sub-mode asks a new question at once. After a right answer the next one
 * comes at once or waits for "avanti", depending on the flag given to open().
 */
#include "core/exercises/operations/number_sentence_drills.h"

#include "core/frame/suoni.h"
#include "core/frame/tavolozza.h"
#include "exercise_fixture.h"

namespace {

using testing_support::Draw;
using testing_support::ExerciseFixture;

// The first question each screen shows when opened: " 3 +  4 = _________"
// (N = 7, A = 4) and " 9 -  4 = _________" (N = 9, S = 4).
const std::vector<Draw> kFirstSum = {{0, 18}, {7, 7, 4}, {4, 7}};
// A Draw holds the value, how many values are possible and the lowest of them, 0 when left out. In
// the sum, {7, 7, 4} is 7 out of 4 to 10 and {4, 7} is 4 out of 0 to 6, so A stays below N and the
// first addend, N - A, is at least 1. Here S comes from 1 to N, so the difference runs from 0 to N
// - 1.
const std::vector<Draw> kFirstDifference = {{0, 18}, {9, 10, 1}, {4, 9, 1}};

// Any button but "Command5" gets the subtraction, so a test of a third screen would need a case of
// its own here.
const std::vector<Draw>& firstQuestion(const std::string& button) {
  return button == "Command5" ? kFirstSum : kFirstDifference;
}

// Its open() hides the fixture's and queues the screen's first question itself, so a script() call
// made after it starts with the draws that follow.
class NumberSentences : public ExerciseFixture {
 protected:
  // Serves both screens through their common base. A failed cast to a reference throws
  // std::bad_cast, so the test stops here if another screen is open.
  quorina::FraseNumerica& form() { return dynamic_cast<quorina::FraseNumerica&>(screen()); }
  void open(const std::string& button, bool wait = true) {
    ExerciseFixture::open(button, firstQuestion(button), wait);
  }
  // The sub-mode as a number: TipoDomanda, or 1 and 0 for TrovaResto true and false.
  int mode() {
    // The pointer cast gives null on the subtraction screen, which then falls through to the
    // second cast.
    if (auto* f26 = dynamic_cast<quorina::Form26*>(&screen())) return f26->TipoDomanda;
    return dynamic_cast<quorina::Form27&>(screen()).TrovaResto ? 1 : 0;
  }
  // One flag for each entry in menu order: {0, 1, 0} means that just the second sub-mode is
  // checked.
  std::vector<bool> checks() {
    std::vector<bool> marks;
    for (const auto& item : screen().menuItem("mnuTipo").items) marks.push_back(item.checked);
    return marks;
  }
};

TEST_F(NumberSentences, EveryKindOfQuestionInEveryMode) {
  struct Case {
    const char* button;
    // Both screens use the same item names. On "Command9", mnusomma asks for the result and
    // mnuaddendo for one of the three numbers of the subtraction.
    const char* item;
    std::vector<Draw> draws;  // after the background colour
    const char* shown;
    int answer;
    const char* typed;  // what the child types: the answer's digits when null
    // The sentence with its gap filled, in the order the question used: the second addend form
    // turns 3 + 4 into 4 + 3.
    const char* completed;
  };
  const std::vector<Draw> n7a4 = {{7, 7, 4}, {4, 7}};
  const std::vector<Draw> n9s4 = {{9, 10, 1}, {4, 9, 1}};
  // Takes the list by value, so the extra draw goes onto a copy and n7a4 and n9s4 stay as they are
  // for the next rows.
  const auto with = [](std::vector<Draw> draws, Draw variant) {
    draws.push_back(variant);
    return draws;
  };
  // A third draw picks the form where the sub-mode has several. With N = 9 and S = 4, form 1 hides
  // the 4 in 9 - 4 = 5, form 2 hides the result of 9 - 5 = 4 and form 3 hides the 9 in it. N = 3
  // and S = 3 in form 3 give a gap minus 0 = 3.
  const Case cases[] = {
      {"Command5", "mnusomma", n7a4, " 3 +  4 = _________", 7, nullptr, " 3 +  4 =  7"},
      {"Command5", "mnuaddendo", with(n7a4, {1, 2, 1}), " 3 + ________ =  7", 4, nullptr, " 3 +  4 =  7"},
      {"Command5", "mnuaddendo", with(n7a4, {2, 2, 1}), " ________ +  3 =  7", 4, nullptr, " 4 +  3 =  7"},
      {"Command5", "mnuMisti", with(n7a4, {1, 3, 1}), " 3 +  4 = _________", 7, nullptr, " 3 +  4 =  7"},
      {"Command5", "mnuMisti", with(n7a4, {2, 3, 1}), " 3 + ________ =  7", 4, nullptr, " 3 +  4 =  7"},
      {"Command5", "mnuMisti", with(n7a4, {3, 3, 1}), " ________ +  3 =  7", 4, nullptr, " 4 +  3 =  7"},
      {"Command5", "mnusomma", {{4, 7, 4}, {0, 4}}, " 4 +  0 = _________", 4, nullptr, " 4 +  0 =  4"},
      {"Command5",
       "mnuaddendo",
       {{4, 7, 4}, {0, 4}, {1, 2, 1}},
       " 4 + ________ =  4",
       0,
       "   ",
       " 4 +  0 =  4"},
      {"Command5", "mnusomma", {{10, 7, 4}, {9, 10}}, " 1 +  9 = _________", 10, nullptr, " 1 +  9 =  10"},
      {"Command9", "mnusomma", n9s4, " 9 -  4 = _________", 5, nullptr, " 9 -  4 =  5"},
      {"Command9", "mnuaddendo", with(n9s4, {1, 3, 1}), " 9 - ________ =  5", 4, nullptr, " 9 -  4 =  5"},
      {"Command9", "mnuaddendo", with(n9s4, {2, 3, 1}), " 9 -  5 = ________  ", 4, nullptr, " 9 -  5 =  4"},
      {"Command9", "mnuaddendo", with(n9s4, {3, 3, 1}), "_____ -  5 =  4", 9, nullptr, " 9 -  5 =  4"},
      {"Command9", "mnusomma", {{1, 10, 1}, {1, 1, 1}}, " 1 -  1 = _________", 0, "zero", " 1 -  1 =  0"},
      {"Command9", "mnusomma", {{6, 10, 1}, {6, 6, 1}}, " 6 -  6 = _________", 0, "   ", " 6 -  6 =  0"},
      {"Command9",
       "mnuaddendo",
       {{3, 10, 1}, {3, 3, 1}, {3, 3, 1}},
       "_____ -  0 =  3",
       3,
       nullptr,
       " 3 -  0 =  3"},
      {"Command9",
       "mnusomma",
       {{10, 10, 1}, {1, 10, 1}},
       " 10 -  1 = _________",
       9,
       nullptr,
       " 10 -  1 =  9"},
  };
  int colour = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.item + " \"" + c.shown + "\"");
    open(c.button);
    // Runs 5, 10, 15, 2 and so on. As 5 and 18 share no factor, the 17 rows get 17 different
    // colours, and none gets 0, the colour of the opening question.
    colour = (colour + 5) % 18;
    script({{colour, 18}});
    script(c.draws);
    menu(c.item);
    // A value left over would mean that the choice drew less than the row lists.
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(screen().properties().background, (*quorina::TavolozzaDi(screen().name()))[colour]);
    EXPECT_EQ(caption("EtichettaNumero"), c.shown);
    EXPECT_EQ(form().RispostaGiusta, c.answer);
    EXPECT_EQ(form().FraseCompleta, c.completed);

    // The rows that spell out their text have 0 as the answer: a text without digits reads as 0.
    const std::string typed = c.typed ? c.typed : std::to_string(c.answer);
    answer(typed);
    // Each row opens the screen anew and so starts from zero. A count written after an answer has
    // a blank in front, unlike the "0" of the opening.
    EXPECT_EQ(caption("EtichettaEsatti"), " 1");
    EXPECT_EQ(caption("EtichettaNumero"), c.completed);  // shown while waiting for "avanti"
    EXPECT_EQ(caption("Text1"), typed);
    EXPECT_FALSE(control("Text1").enabled);
  }
}

// Other characters drop out before the comparison: "3,5" reads as 35, "1e1" as 11 and "&HA" as 0.
// That makes "-3" right for 3 and "abc" right for 0, but "sette" wrong for 7.
TEST_F(NumberSentences, TheAnswerIsReadByItsDigitsOnly) {
  struct Case {
    const char* typed;
    int answer;
    bool right;
  };
  const Case cases[] = {
      {"07", 7, true},   {" 7 ", 7, true},  {"7.", 7, true},    {"+7", 7, true},     {"7a", 7, true},
      {"-3", 3, true},   {"1 0", 10, true}, {"3,5", 35, true},  {"3.5", 35, true},   {"3,5", 3, false},
      {"3,5", 5, false}, {"7.5", 7, false}, {"1e1", 10, false}, {"sette", 7, false}, {"   ", 0, true},
      {"abc", 0, true},  {"   ", 4, false}, {"&HA", 10, false},
  };
  open("Command5", false);  // without the wait every right answer moves on at once
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.typed + "\" for " + std::to_string(c.answer));
    // The verdict goes by this field, not by the sentence on screen. It is set again for each row
    // because a right answer has replaced the question in the meantime.
    form().RispostaGiusta = static_cast<std::int16_t>(c.answer);
    // The counts grow from row to row, so they are compared by difference. One of the two must
    // rise by 1, which means that blanks are judged as well.
    const auto right = stato().QuantiEsatti;
    const auto wrong = stato().QuantiErrati;
    answer(c.typed);
    EXPECT_EQ(stato().QuantiEsatti, right + (c.right ? 1 : 0));
    EXPECT_EQ(stato().QuantiErrati, wrong + (c.right ? 0 : 1));
  }
}

TEST_F(NumberSentences, OnlyEnterOnATextJudgesAndAWrongAnswerStaysToBeCorrected) {
  open("Command9");  // " 9 -  4 = _________", answer 5
  // Enter on an empty text and the release of another key must both pass without a verdict: no
  // sound, no count.
  answer("");
  type("5");
  release(65);
  EXPECT_TRUE(platform.played.empty());
  EXPECT_EQ(caption("EtichettaErrati"), "0");
  EXPECT_EQ(caption("EtichettaEsatti"), "0");

  const auto background = screen().properties().background;
  // The same wrong answer twice: each attempt is counted, while question, text and focus stay for
  // the correction.
  for (const char* count : {" 1", " 2"}) {
    answer("4");
    EXPECT_EQ(caption("EtichettaErrati"), count);
    EXPECT_EQ(caption("EtichettaNumero"), " 9 -  4 = _________");
    EXPECT_EQ(caption("Text1"), "4");
    EXPECT_EQ(screen().focus(), (ui::ControlId{"Text1"}));
    EXPECT_TRUE(control("ComandoIconaNo").visible);
    EXPECT_FALSE(control("ComandoIconaSi").visible);
    EXPECT_EQ(platform.played.back(), "no");
  }
  EXPECT_EQ(screen().properties().background, background);
  answer("5");
  EXPECT_EQ(caption("EtichettaEsatti"), " 1");
  EXPECT_TRUE(control("ComandoIconaSi").visible);
}

TEST_F(NumberSentences, WithoutTheWaitARightAnswerMovesOnAtOnce) {
  open("Command5", false);
  // Queued before the answer, because that one step judges and asks again. Cheer 2 plays "si2";
  // colour 3, N = 5 and A = 1 give 4 + 1.
  script({{2, 4, 1}, {3, 18}, {5, 7, 4}, {1, 5}});  // the cheer, then the next question
  answer("7");
  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_EQ(platform.played.back(), "si2");
  EXPECT_EQ(caption("EtichettaEsatti"), " 1");
  EXPECT_EQ(caption("EtichettaNumero"), " 4 +  1 = _________");
  EXPECT_EQ(caption("Text1"), "");
  EXPECT_TRUE(control("Text1").enabled);
  EXPECT_FALSE(control("BottoneAvanti").visible);
}

struct Opening {
  const char* button;
  const char* name;
  std::vector<std::pair<std::string, std::string>> items;  // name and caption
  int mode;
};

// Adds a parameter to the helpers above, so the opening test runs once for each screen.
class NumberSentenceOpening : public NumberSentences, public ::testing::WithParamInterface<Opening> {};

TEST_P(NumberSentenceOpening, SeedsZeroesTheRightCountAndChecksTheFirstSubMode) {
  const Opening& o = GetParam();
  // Both counts start at 5 to tell them apart after the load: the right ones go to 0, the wrong
  // ones keep their 5 in the state while the label shows "0".
  stato().QuantiEsatti = 5;
  stato().QuantiErrati = 5;
  open(o.button);
  EXPECT_EQ(screen().name(), o.name);
  EXPECT_EQ(random.seeds(), 2);  // start-up, then the screen's load
  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_EQ(stato().QuantiEsatti, 0);
  EXPECT_EQ(stato().QuantiErrati, 5);
  EXPECT_EQ(caption("EtichettaEsatti"), "0");
  EXPECT_EQ(caption("EtichettaErrati"), "0");
  EXPECT_EQ(caption("Text1"), "");
  EXPECT_EQ(screen().focus(), (ui::ControlId{"Text1"}));
  EXPECT_TRUE(control("BottoneAvanti").visible);
  EXPECT_FALSE(control("BottoneAvanti").enabled);
  EXPECT_EQ(mode(), o.mode);

  std::vector<std::string> bar;
  for (const auto& item : screen().menuBar()) bar.push_back(item.name);
  EXPECT_EQ(bar, (std::vector<std::string>{"MenuAzzera", "mnuTipo", "MenuInformazioni", "mnuEsci"}));
  const auto& tipo = screen().menuItem("mnuTipo");
  EXPECT_EQ(tipo.caption, "Scegli il tipo di esercizio        ");
  ASSERT_EQ(tipo.items.size(), o.items.size());
  for (std::size_t i = 0; i < o.items.size(); ++i) {
    EXPECT_EQ(tipo.items[i].name, o.items[i].first);
    EXPECT_EQ(tipo.items[i].caption, o.items[i].second);
    EXPECT_EQ(tipo.items[i].checked, i == 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, NumberSentenceOpening,
    ::testing::Values(
        Opening{"Command5",
                "Form26",
                {{"mnusomma", "trova la somma"}, {"mnuaddendo", "trova un addendo"}, {"mnuMisti", "misti"}},
                1},
        Opening{
            "Command9", "Form27", {{"mnusomma", "trova il resto"}, {"mnuaddendo", "trova un numero "}}, 1}));

TEST_F(NumberSentences, TheCheckMarkFollowsTheChoiceAndEveryChoiceDrawsANewQuestion) {
  struct Step {
    const char* item;
    std::vector<bool> checks;
    int mode;
    std::size_t draws;  // colour, two numbers and, where the sub-mode has several forms, the form
  };
  const std::vector<std::pair<const char*, std::vector<Step>>> screens = {
      {"Command5",
       {{"mnuaddendo", {0, 1, 0}, 2, 4},
        {"mnuMisti", {0, 0, 1}, 3, 4},
        {"mnusomma", {1, 0, 0}, 1, 3},
        {"mnusomma", {1, 0, 0}, 1, 3}}},
      {"Command9", {{"mnuaddendo", {0, 1}, 0, 4}, {"mnuaddendo", {0, 1}, 0, 4}, {"mnusomma", {1, 0}, 1, 3}}},
  };
  for (const auto& [button, steps] : screens) {
    open(button);
    // The steps share one open screen, so a check mark left over from the step before would show.
    // The repeated items check that choosing the current sub-mode still asks anew.
    for (const Step& s : steps) {
      SCOPED_TRACE(std::string(button) + " " + s.item);
      // A half-typed answer, which the choice has to clear without judging it.
      type("12");
      const std::size_t before = random.draws();
      menu(s.item);
      EXPECT_EQ(random.draws() - before, s.draws);
      EXPECT_EQ(checks(), s.checks);
      EXPECT_EQ(mode(), s.mode);
      EXPECT_EQ(caption("Text1"), "");
      EXPECT_EQ(caption("EtichettaErrati"), "0");  // the dropped question is not counted
    }
  }
}

TEST_F(NumberSentences, ChoosingASubModeWhileWaitingKeepsTheWait) {
  open("Command5");
  answer("7");
  ASSERT_FALSE(control("Text1").enabled);
  // Compared below: a new question must not ask for the focus while the field is disabled.
  const unsigned focusRequests = screen().focusRequests();

  // N = 5 and A = 2 in form 1 give 3 + gap = 5. The field stays locked, so this question is only
  // shown, and "avanti" replaces it.
  script({{1, 18}, {5, 7, 4}, {2, 5}, {1, 2, 1}});
  menu("mnuaddendo");
  EXPECT_EQ(caption("EtichettaNumero"), " 3 + ________ =  5");
  EXPECT_EQ(caption("Text1"), "");
  EXPECT_FALSE(control("Text1").enabled);
  EXPECT_TRUE(control("BottoneAvanti").visible);
  EXPECT_TRUE(control("BottoneAvanti").enabled);
  EXPECT_EQ(screen().focusRequests(), focusRequests);
  EXPECT_EQ(caption("EtichettaEsatti"), " 1");

  // The sub-mode chosen during the wait still holds, hence the draw for the form. N = 6 and A = 1
  // in form 2 put the gap where the 1 belongs.
  script({{2, 18}, {6, 7, 4}, {1, 6}, {2, 2, 1}});
  click("BottoneAvanti");
  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_EQ(caption("EtichettaNumero"), " ________ +  5 =  6");
  EXPECT_TRUE(control("Text1").enabled);
  EXPECT_FALSE(control("BottoneAvanti").enabled);
  EXPECT_EQ(screen().focus(), (ui::ControlId{"Text1"}));
  answer("1");
  EXPECT_EQ(caption("EtichettaEsatti"), " 2");
  EXPECT_EQ(caption("EtichettaNumero"), " 1 +  5 =  6");
}

}  // namespace
