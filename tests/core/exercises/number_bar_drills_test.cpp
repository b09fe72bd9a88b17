/*
 * Checks the three screens that show a whole number N as a bar under its two parts A and B, with
 * one of the three numbers hidden behind "?". question() scripts the draws of one question, and B
 * is never drawn, since it is N minus A. The child clicks the number missing; the Command3D1
 * button shows rows of squares as help and takes one right answer off the score. The tests follow
 * the bars, the sentence in Label3, the help rows and the counts through right and wrong answers,
 * the wait for "avanti" and a reset of the score.
 */
#include "core/exercises/operations/number_bar_drills.h"

#include <optional>

#include "core/frame/suoni.h"
#include "core/frame/tavolozza.h"
#include "exercise_fixture.h"

namespace {

using testing_support::Draw;
using testing_support::ExerciseFixture;

struct Screen {
  const char* button;
  const char* name;
};
const Screen kAdditions{"Command23", "Form20"};
const Screen kSubtractions{"Command10", "FormBarreSottraz"};
const Screen kBoth{"Command24", "Form22"};

// The draws of one question: colour, whole N, first part A, and the kind
// where the screen draws one (2 or 3 on FormBarreSottraz, 1 to 3 on Form22).
std::vector<Draw> question(const Screen& s, int n, int a, int kind, int colour = 0) {
  // A is drawn from N values starting at 0, so it runs from 0 to N - 1 and the second part is
  // never empty. With N = 1 the only possible A is 0.
  std::vector<Draw> draws = {{colour, 18}, {n, 10, 1}, {a, n}};
  // Wrapped in std::string so that the text is compared; two plain char pointers would compare
  // addresses.
  if (s.name == std::string("FormBarreSottraz")) draws.push_back({kind, 2, 2});
  if (s.name == std::string("Form22")) draws.push_back({kind, 3, 1});
  return draws;
}

class NumberBars : public ExerciseFixture {
 protected:
  quorina::BarreNumeriche& form() { return dynamic_cast<quorina::BarreNumeriche&>(screen()); }
  void open(const Screen& s, int n, int a, int kind, bool wait = true) {
    ExerciseFixture::open(s.button, question(s, n, a, kind), wait);
    // A failed ASSERT in a helper leaves only the helper: the calling test still goes on.
    ASSERT_EQ(screen().name(), s.name);
  }
  std::vector<std::string> bars() { return {caption("n1"), caption("n2"), caption("n3")}; }
  std::vector<bool> buttonsEnabled() {
    std::vector<bool> enabled;
    for (int i = 0; i <= 10; ++i) enabled.push_back(control("Bottone", i).enabled);
    return enabled;
  }
  // The squares of a help row that show, as (left, top) pairs.
  std::vector<std::pair<int, int>> row(const char* name) {
    std::vector<std::pair<int, int>> shown;
    // Read in index order, so comparing with squares() also checks that the squares fill up from
    // left to right.
    for (int i = 0; i <= 20; ++i)
      if (control(name, i).visible) shown.push_back({control(name, i).at.left, control(name, i).at.top});
    return shown;
  }
  static std::vector<std::pair<int, int>> squares(int count, int firstUnit, int top) {
    std::vector<std::pair<int, int>> expected;
    // One unit is 400 wide and the first starts at 400. For 3 and 4 the first part has its squares
    // at 400, 800 and 1200, and the second, with firstUnit 3, goes on from 1600 to 2800.
    for (int i = 0; i < count; ++i) expected.push_back({400 + 400 * (firstUnit + i), top});
    return expected;
  }
  // "Azzera conteggio", with the question it draws scripted.
  void reset(const Screen& s, int n, int a, int kind) {
    script(question(s, n, a, kind));
    menu("MenuAzzera");
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(stato().QuantiEsatti, 0);
    EXPECT_EQ(stato().QuantiErrati, 0);
    // A reset count reads "0" without the leading space that a count has once it has been
    // rewritten, as in " 1" or " 0".
    EXPECT_EQ(caption("EtichettaEsatti"), "0");
    EXPECT_EQ(caption("EtichettaErrati"), "0");
    EXPECT_EQ(form().Totale, n);
  }
  void expectHelp(int a, int b) {
    EXPECT_EQ(row("aiuto1"), squares(a, 0, 2800));
    EXPECT_EQ(row("aiuto2"), squares(b, a, 2800));
    // The lower row starts again at the left edge and has as many squares as both upper parts
    // together. With 0 and 0 the three rows must be hidden altogether.
    EXPECT_EQ(row("aiuto3"), squares(a + b, 0, 3200));
  }
};

TEST_F(NumberBars, EachKindOfQuestionOnSevenAsThreeAndFour) {
  struct Case {
    Screen screen;
    int kind;
    std::vector<std::string> bars;
    int answer;
    const char* sentence;
  };
  // The kind says which number is hidden: 1 the whole, 2 the second part, 3 the first part. Kind 1
  // is written as an addition, the other two as the whole minus the part that is shown.
  const Case cases[] = {
      {kAdditions, 1, {" 3", " 4", "?"}, 7, "3 + 4 = 7"},
      {kSubtractions, 2, {" 3", "?", " 7"}, 4, "7 - 3 = 4"},
      {kSubtractions, 3, {"?", " 4", " 7"}, 3, "7 - 4 = 3"},
      {kBoth, 1, {" 3", " 4", "?"}, 7, "3 + 4 = 7"},
      {kBoth, 2, {" 3", "?", " 7"}, 4, "7 - 3 = 4"},
      {kBoth, 3, {"?", " 4", " 7"}, 3, "7 - 4 = 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.screen.name) + " kind " + std::to_string(c.kind));
    open(c.screen, 7, 3, c.kind);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(bars(), c.bars);
    EXPECT_EQ(form().RispostaGiusta, c.answer);
    const auto at = [&](const char* bar) {
      const ui::Rect r = control(bar).at;
      return std::vector<int>{r.left, r.top, r.width, r.height};
    };
    // The bars use the scale of the squares, 400 a unit: A = 3 is 1200 wide, B = 4 starts where A
    // ends, at 400 + 1200 = 1600, and N = 7 is 2800 wide.
    EXPECT_EQ(at("n1"), (std::vector<int>{400, 1600, 1200, 330}));
    EXPECT_EQ(at("n2"), (std::vector<int>{1600, 1600, 1600, 330}));
    EXPECT_EQ(at("n3"), (std::vector<int>{400, 2000, 2800, 330}));
    // Form20 writes its sentence only when it shows it.
    const bool written = c.screen.name != std::string("Form20");
    EXPECT_EQ(caption("Label3"), written ? c.sentence : "");
    EXPECT_FALSE(control("Label3").visible);

    // The button after the right one is wrong, except that 10 is the last button, so an answer of
    // 10 would use button 0.
    click("Bottone", c.answer == 10 ? 0 : c.answer + 1);
    EXPECT_EQ(caption("EtichettaErrati"), " 1");
    EXPECT_FALSE(control("Label3").visible);
    click("Bottone", c.answer);
    EXPECT_EQ(caption("EtichettaEsatti"), " 1");
    EXPECT_TRUE(control("ComandoIconaSi").visible);
    EXPECT_EQ(caption("Label3"), c.sentence);
    EXPECT_TRUE(control("Label3").visible);
    EXPECT_EQ(buttonsEnabled(), std::vector<bool>(11, false));
    EXPECT_TRUE(control("BottoneAvanti").enabled);

    // Colour 9 and not the 0 of the opening, so the background below has to come from the second
    // question.
    script(question(c.screen, 5, 2, c.kind, 9));
    click("BottoneAvanti");
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(screen().properties().background, (*quorina::TavolozzaDi(c.screen.name))[9]);
    EXPECT_FALSE(control("Label3").visible);
    EXPECT_EQ(buttonsEnabled(), std::vector<bool>(11, true));
    EXPECT_FALSE(control("BottoneAvanti").enabled);
  }
}

TEST_F(NumberBars, AnEmptyFirstPartHasABarOfWidthZeroAndNoYellowHelp) {
  struct Case {
    Screen screen;
    int n, kind;
    std::vector<std::string> bars;
    int answer;
  };
  // With A = 0 the hidden number can be the empty part itself, so the right answer is 0, or the
  // second part, which then equals the whole.
  const Case cases[] = {
      {kBoth, 7, 3, {"?", " 7", " 7"}, 0},
      {kSubtractions, 7, 2, {" 0", "?", " 7"}, 7},
      {kAdditions, 1, 1, {" 0", " 1", "?"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.screen.name) + " N = " + std::to_string(c.n));
    open(c.screen, c.n, 0, c.kind);
    EXPECT_EQ(bars(), c.bars);
    EXPECT_EQ(control("n1").at.width, 0);
    // A bar of width 0 takes no room, so the second one starts at the left edge and is as wide as
    // the whole.
    EXPECT_EQ(control("n2").at.left, 400);
    EXPECT_EQ(control("n2").at.width, control("n3").at.width);
    click("Command3D1");
    expectHelp(0, c.n);
    click("Bottone", c.answer);
    EXPECT_EQ(stato().QuantiEsatti, 1);
  }
}

TEST_F(NumberBars, HelpCostsOneRightAnswerWhileThereIsOneAndGoesWithTheNextQuestion) {
  open(kBoth, 7, 3, 2, false);
  click("Command3D1");  // at 0 the count stays
  EXPECT_EQ(caption("EtichettaEsatti"), "0");
  EXPECT_EQ(stato().QuantiEsatti, 0);
  expectHelp(3, 4);
  EXPECT_TRUE(platform.played.empty());

  click("Bottone", 9);  // help stays after a wrong answer
  expectHelp(3, 4);
  // The first pass answers the opening question and the second answers the 6 = 5 + 1 drawn by the
  // first, which brings the score to 2 with the help hidden again.
  for (int i = 0; i < 2; ++i) {
    script({{0, 4, 1}});  // the cheer
    script(question(kBoth, 6, 5, 1));
    click("Bottone", form().RispostaGiusta);
  }
  EXPECT_EQ(random.remaining(), 0u);
  expectHelp(0, 0);

  struct Step {
    const char* label;
    int count;
  };
  // From a score of 2 the help is asked three times: the score goes to 1, then 0, then stays at 0.
  // The wrong count, the face and the sounds must not move, as asking for help is not an answer.
  for (const Step& s : {Step{" 1", 1}, Step{" 0", 0}, Step{" 0", 0}}) {
    const auto wrong = stato().QuantiErrati;
    const auto face = control("ComandoIconaSi").visible;
    const auto sounds = platform.played.size();
    click("Command3D1");
    EXPECT_EQ(caption("EtichettaEsatti"), s.label);
    EXPECT_EQ(stato().QuantiEsatti, s.count);
    EXPECT_EQ(stato().QuantiErrati, wrong);
    EXPECT_EQ(control("ComandoIconaSi").visible, face);
    EXPECT_EQ(platform.played.size(), sounds);
    expectHelp(5, 1);
  }
}

// Tab reaches no help square: the help says in numbers what it shows.
TEST_F(NumberBars, HelpSaysHowManySquaresEachRowShows) {
  struct Case {
    Screen screen;
    int n, a, kind;
    const char* said;
  };
  // The cases cover the wording for none, one and several in the upper row, and for one and
  // several in the lower row, where the total is at least 1.
  const Case cases[] = {
      {kAdditions, 7, 3, 1, "Sotto le barre, i quadratini: sopra 3 gialli e 4 verdi, sotto 7 rossi."},
      {kSubtractions, 7, 0, 2, "Sotto le barre, i quadratini: sopra nessun giallo e 7 verdi, sotto 7 rossi."},
      {kBoth, 2, 1, 3, "Sotto le barre, i quadratini: sopra 1 giallo e 1 verde, sotto 2 rossi."},
      {kAdditions, 1, 0, 1, "Sotto le barre, i quadratini: sopra nessun giallo e 1 verde, sotto 1 rosso."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    open(c.screen, c.n, c.a, c.kind, false);
    click("Command3D1");
    // The score is still 0 on a fresh screen, so the help takes nothing off and the counts spoken
    // after it are both 0.
    EXPECT_EQ(screen().announcement(), std::string(c.said) + " Esatti 0, errati 0.");
  }
}

TEST_F(NumberBars, HelpWhileWaitingShowsTheSquaresAndAvantiHidesThem) {
  open(kAdditions, 7, 3, 1);
  click("Bottone", 7);
  click("Command3D1");
  // The right answer made the score 1, and help takes it back to 0 even though the question is
  // already solved.
  EXPECT_EQ(caption("EtichettaEsatti"), " 0");
  expectHelp(3, 4);
  script(question(kAdditions, 10, 9, 1));
  click("BottoneAvanti");
  expectHelp(0, 0);
  EXPECT_EQ(bars(), (std::vector<std::string>{" 9", " 1", "?"}));
}

TEST_F(NumberBars, ResettingTheScoreDrawsANewQuestionEvenWhileWaiting) {
  struct Case {
    Screen screen;
    int kind;
    const char* waitingSentence;  // Label3 after the reset while waiting
  };
  // The reset during the wait draws 6 with a first part of 1. The two subtraction screens write
  // the sentence with each question, so theirs is the new one, 6 - 1 = 5 or 6 - 5 = 1. Form20
  // writes only when it shows the sentence, so the solved 3 + 4 = 7 stays.
  const Case cases[] = {
      {kAdditions, 1, "3 + 4 = 7"},
      {kSubtractions, 2, "6 - 1 = 5"},
      {kBoth, 3, "6 - 5 = 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen.name);
    open(c.screen, 7, 3, c.kind);
    // The answers here are 7, 4 and 3, so button 0 is clicked and leaves one wrong answer for the
    // reset to clear.
    click("Bottone", form().RispostaGiusta == 0 ? 1 : 0);
    reset(c.screen, 4, 2, c.kind);
    EXPECT_EQ(buttonsEnabled(), std::vector<bool>(11, true));

    reset(c.screen, 7, 3, c.kind);
    click("Bottone", form().RispostaGiusta);
    click("Command3D1");
    reset(c.screen, 6, 1, c.kind);
    expectHelp(0, 0);
    // The reset changes the question and the score but does not end the wait: the number buttons
    // stay dark until "avanti" draws yet another question.
    EXPECT_EQ(buttonsEnabled(), std::vector<bool>(11, false));
    EXPECT_TRUE(control("Label3").visible);
    EXPECT_EQ(caption("Label3"), c.waitingSentence);
    EXPECT_TRUE(control("BottoneAvanti").enabled);

    script(question(c.screen, 2, 1, c.kind));
    click("BottoneAvanti");
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(form().Totale, 2);
    EXPECT_FALSE(control("Label3").visible);
    EXPECT_EQ(buttonsEnabled(), std::vector<bool>(11, true));
  }
}

}  // namespace
