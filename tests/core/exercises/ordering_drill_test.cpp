/*
 * Plays whole exercises on the ordering screen: the shown buttons are clicked one by one, and the
 * order is judged at the last of them. The draws are scripted, so a test knows which number sits
 * on which button and can click by number. A right order leads on to a new exercise, while a wrong
 * one clears the picks and leaves the same buttons. How many numbers are shown and in which
 * direction they go is kept in the shared state, and tests change both in the middle of an
 * attempt.
 */
#include "core/exercises/sequence/ordering_drill.h"

#include <algorithm>
#include <array>

#include "core/frame/tavolozza.h"
#include "exercise_fixture.h"

namespace {

using testing_support::Draw;
using testing_support::ExerciseFixture;
using Picks = std::array<int, 11>;

// The blank at the end belongs to the window title, which is compared exactly; the spoken question
// does without it.
constexpr const char* kUp = "Ordina i numeri dal minore al maggiore ";
constexpr const char* kDown = "Ordina i numeri dal maggiore al minore";

// A permutation that every draw lands on a free number, so the draws are the
// buttons' numbers themselves.
constexpr Picks kPlain = {5, 2, 9, 0, 7, 3, 10, 1, 8, 6, 4};
// Differs from kPlain on every button, so a number left over from the exercise before would be
// noticed.
constexpr Picks kOther = {1, 8, 4, 10, 0, 6, 3, 9, 2, 7, 5};

class OrderingDrill : public ExerciseFixture {
 protected:
  // One new exercise: the colour, then one draw for each of the eleven buttons.
  static std::vector<Draw> exercise(const Picks& picks, int colour = 0) {
    // Eleven numbers are drawn even when fewer are shown, so a script needs all of them whatever
    // the count.
    std::vector<Draw> draws = {{colour, 18}};
    for (int k : picks) draws.push_back({k, 11});
    return draws;
  }
  // Loading draws two exercises: the one of the "7" option, then the one shown.
  void open(const Picks& shown, bool wait = true) {
    // The order matters: kOther with colour 0 is used up first, then the exercise on screen with
    // colour 3.
    std::vector<Draw> draws = exercise(kOther);
    const auto second = exercise(shown, 3);
    draws.insert(draws.end(), second.begin(), second.end());
    ExerciseFixture::open("Command12", draws, wait);
  }
  quorina::Form16& form() { return dynamic_cast<quorina::Form16&>(screen()); }

  // Looks in the form's numbers rather than the captions, because a used button has lost its
  // caption but keeps its number. Hidden buttons are searched too. An unknown number throws and
  // ends the test instead of clicking the wrong button.
  int buttonWith(int number) {
    for (int i = 0; i < 11; ++i)
      if (form().NumeriProposti[static_cast<std::size_t>(i)] == number) return i;
    throw std::runtime_error("no button bears " + std::to_string(number));
  }
  void clickNumbers(const std::vector<int>& numbers) {
    for (int n : numbers) click("ComandoNumero", buttonWith(n));
  }
  // The numbers on the shown buttons, in button order.
  std::vector<int> offered() {
    // Goes by visibility alone, so a button already used still counts as offered.
    std::vector<int> numbers;
    for (int i = 0; i < 11; ++i)
      if (control("ComandoNumero", i).visible)
        numbers.push_back(form().NumeriProposti[static_cast<std::size_t>(i)]);
    return numbers;
  }
  std::vector<std::string> buttonCaptions(int count) {
    std::vector<std::string> captions;
    for (int i = 0; i < count; ++i) captions.push_back(caption("ComandoNumero", i));
    return captions;
  }
  // The captions of the visible boxes, which fill up from the first in the order of the clicks.
  std::vector<std::string> shownLabels() {
    std::vector<std::string> captions;
    for (int i = 0; i < 11; ++i)
      if (control("EtNumero", i).visible) captions.push_back(caption("EtNumero", i));
    return captions;
  }
  static std::vector<std::string> texts(const std::vector<int>& numbers) {
    std::vector<std::string> result;
    for (int n : numbers) result.push_back(std::to_string(n));
    return result;
  }
  // The option's index is the count less 3: option 0 shows 3 numbers, option 4 shows 7 and option
  // 8 shows 11. The draws are queued before the click because the click starts the new exercise.
  void chooseCount(int option, const Picks& picks) {
    menu("MenuQuantiNumeri");
    script(exercise(picks));
    click("Option3D1", option);
  }
};

TEST_F(OrderingDrill, OpeningShowsSevenNumbersFromTheSmallestWithTheFrameHidden) {
  // Set to other values than the opening should leave, so that the reset to seven and ascending
  // can be seen.
  stato().QuantiNumeri = 9;
  stato().OrdineCrescente = false;
  open(kPlain);
  ASSERT_EQ(screen().name(), "Form16");
  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_EQ(stato().QuantiNumeri, 7);
  EXPECT_TRUE(stato().OrdineCrescente);
  EXPECT_EQ(screen().properties().title, kUp);
  EXPECT_EQ(screen().properties().border, ui::BorderStyle::FixedDialog);
  // Colour 3 is that of the second exercise drawn while loading; the first had 0.
  EXPECT_EQ(screen().properties().background, (*quorina::TavolozzaDi("Form16"))[3]);
  EXPECT_EQ(offered(), (std::vector<int>{5, 2, 9, 0, 7, 3, 10}));
  EXPECT_EQ(buttonCaptions(7), texts({5, 2, 9, 0, 7, 3, 10}));
  EXPECT_TRUE(shownLabels().empty());
  EXPECT_FALSE(control("EtNumeri").visible);
  EXPECT_TRUE(control("Option3D1", 4).checked);
  EXPECT_EQ(caption("EtichettaEsatti"), "0");
  EXPECT_EQ(caption("EtichettaErrati"), "0");
  EXPECT_TRUE(control("ComandoIconaNo").visible);
  EXPECT_TRUE(control("BottoneAvanti").visible);
  EXPECT_FALSE(control("BottoneAvanti").enabled);

  std::vector<std::string> bar;
  for (const auto& item : screen().menuBar()) bar.push_back(item.caption);
  EXPECT_EQ(bar,
            (std::vector<std::string>{"Azzera conteggio        ", "Scegli quanti numeri da ordinare        ",
                                      "Tipo di ordinamento        ", "Informazioni         ", "Esci"}));
  const auto& order = screen().menuItem("MenuOrdinamento").items;
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0].caption, "Dal minore al maggiore");
  EXPECT_EQ(order[1].caption, "Dal maggiore al minore");
}

TEST_F(OrderingDrill, TakenNumbersStepOnToTheNextFreeOneRoundFromTenToZero) {
  // Draws 10, 10, 10: 10, then 0 (past 10), then 1; 3, 3: 3 then 4; 0: 2 (past
  // 0 and 1); 5; 9; 9: round past 9, 10 and 0 to 5 to 6; 6: 7; 0: 8.
  open({10, 10, 10, 3, 3, 0, 5, 9, 9, 6, 0});
  EXPECT_EQ(random.remaining(), 0u);
  // The full array with the hidden buttons: each number from 0 to 10 occurs once, whatever was
  // drawn.
  EXPECT_EQ(form().NumeriProposti, (std::array<std::int16_t, 11>{10, 0, 1, 3, 4, 2, 5, 9, 6, 7, 8}));
  EXPECT_EQ(offered(), (std::vector<int>{10, 0, 1, 3, 4, 2, 5}));
}

TEST_F(OrderingDrill, OnlyTheLastClickJudgesAndAWrongOrderComesBackOnTheSameButtons) {
  struct Case {
    bool up;
    std::vector<int> clicks;  // the seven numbers 0, 2, 3, 5, 7, 9, 10 in some order
    bool right;
  };
  const Case cases[] = {
      {true, {0, 2, 3, 5, 7, 9, 10}, true},   {false, {10, 9, 7, 5, 3, 2, 0}, true},
      {true, {10, 9, 7, 5, 3, 2, 0}, false},  {false, {0, 2, 3, 5, 7, 9, 10}, false},
      {true, {0, 2, 3, 5, 7, 10, 9}, false},   // wrong at the last step only
      {false, {9, 10, 7, 5, 3, 2, 0}, false},  // wrong at the first step only
      {true, {2, 0, 5, 3, 9, 7, 10}, false},   // wrong in three places: one wrong answer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.clicks) + (c.up ? " up" : " down"));
    // Opened again for each case, which sets the counts to zero and the direction to ascending;
    // MenuGiu then turns it round where needed.
    open(kPlain);
    if (!c.up) menu("MenuGiu");
    const std::size_t draws = random.draws();
    const std::size_t sounds = platform.played.size();
    // Stops one short of the end, as the last click brings the verdict and is made separately.
    for (std::size_t i = 0; i + 1 < c.clicks.size(); ++i) {
      clickNumbers({c.clicks[i]});
      EXPECT_EQ(caption("ComandoNumero", buttonWith(c.clicks[i])), "");
      EXPECT_FALSE(control("ComandoNumero", buttonWith(c.clicks[i])).enabled);
    }
    // The pair of iterators builds a vector of the first six clicks.
    EXPECT_EQ(shownLabels(), texts({c.clicks.begin(), c.clicks.end() - 1}));
    EXPECT_EQ(platform.played.size(), sounds);  // nothing judged before the last number
    clickNumbers({c.clicks.back()});
    if (c.right) {
      EXPECT_EQ(caption("EtichettaEsatti"), " 1");
      EXPECT_TRUE(control("ComandoIconaSi").visible);
      EXPECT_EQ(shownLabels(), texts(c.clicks));
      for (int i = 0; i < 7; ++i) EXPECT_FALSE(control("ComandoNumero", i).enabled);
      EXPECT_TRUE(control("BottoneAvanti").enabled);
    } else {
      EXPECT_EQ(caption("EtichettaErrati"), " 1");
      EXPECT_EQ(caption("EtichettaEsatti"), "0");
      EXPECT_TRUE(control("ComandoIconaNo").visible);
      EXPECT_EQ(random.draws(), draws);  // the same numbers and colour: nothing drawn
      // The attempt starts from nothing again, so all seven numbers must be clicked once more.
      EXPECT_EQ(form().QuantiScelti, 0);
      EXPECT_TRUE(shownLabels().empty());
      EXPECT_EQ(offered(), (std::vector<int>{5, 2, 9, 0, 7, 3, 10}));
      EXPECT_EQ(buttonCaptions(7), texts({5, 2, 9, 0, 7, 3, 10}));
      for (int i = 0; i < 7; ++i) EXPECT_TRUE(control("ComandoNumero", i).enabled);
      EXPECT_FALSE(control("BottoneAvanti").enabled);
    }
  }
}

TEST_F(OrderingDrill, TheDirectionAtTheLastClickJudgesAndChangingItKeepsTheAttempt) {
  open(kPlain);
  // Wrong so far for ascending, yet nothing is said: these picks become the start of a right
  // answer once the direction turns.
  clickNumbers({10, 9, 7});
  const std::size_t draws = random.draws();
  menu("MenuGiu");
  EXPECT_EQ(screen().properties().title, kDown);
  EXPECT_FALSE(stato().OrdineCrescente);
  EXPECT_EQ(random.draws(), draws);
  EXPECT_EQ(shownLabels(), texts({10, 9, 7}));
  // Neither direction carries a check mark; the title tells which one holds.
  for (const auto& item : screen().menuItem("MenuOrdinamento").items) EXPECT_FALSE(item.checked);
  clickNumbers({5, 3, 2, 0});
  EXPECT_EQ(caption("EtichettaEsatti"), " 1");

  script(exercise(kOther));
  click("BottoneAvanti");
  EXPECT_FALSE(control("BottoneAvanti").enabled);
  // The same change the other way round, on the seven numbers 1, 8, 4, 10, 0, 6 and 3.
  clickNumbers({10, 8, 6, 4});
  menu("MenuSu");
  EXPECT_EQ(screen().properties().title, kUp);
  EXPECT_EQ(shownLabels(), texts({10, 8, 6, 4}));
  clickNumbers({1, 0, 3});  // descending at first, but ascending is asked at the end
  EXPECT_EQ(caption("EtichettaErrati"), " 1");
}

TEST_F(OrderingDrill, TheChoiceFrameCoversTheScreenUntilACountIsChosen) {
  open(kPlain);
  clickNumbers({0, 2});
  menu("MenuQuantiNumeri");
  const ui::Control& frame = control("EtNumeri");
  EXPECT_TRUE(frame.visible);
  EXPECT_EQ(frame.at.left, 0);
  EXPECT_EQ(frame.at.top, 0);
  // Compares right and bottom edges: the frame starts at 0, 0 and must reach past "avanti" and the
  // last number button.
  EXPECT_GE(frame.at.left + frame.at.width,
            control("BottoneAvanti").at.left + control("BottoneAvanti").at.width);
  EXPECT_GE(frame.at.top + frame.at.height,
            control("ComandoNumero", 10).at.top + control("ComandoNumero", 10).at.height);
  EXPECT_EQ(shownLabels(), texts({0, 2}));  // the attempt stays until a choice
  // What the frame covers takes no input: neither a number nor "Ricomincia".
  click("ComandoNumero", buttonWith(5));
  click("BottoneRicomincia");
  EXPECT_EQ(shownLabels(), texts({0, 2}));
  // The button itself isn't disabled; the frame over it keeps input away, while the options on the
  // frame still take it.
  EXPECT_FALSE(screen().takesInput(control("BottoneRicomincia")));
  EXPECT_TRUE(screen().takesInput(control("Option3D1", 0)));

  struct Case {
    int option;
    std::size_t count;
  };
  // Choosing 11 twice shows that an unchanged count also closes the frame and draws new numbers.
  const Case cases[] = {{0, 3}, {8, 11}, {8, 11}, {4, 7}};  // the checked option closes the frame too
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    chooseCount(c.option, kOther);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_FALSE(control("EtNumeri").visible);
    EXPECT_TRUE(control("Option3D1", c.option).checked);
    EXPECT_EQ(stato().QuantiNumeri, static_cast<int>(c.count));
    // The count shown decides how much of the permutation is visible: for 3 it is 1, 8 and 4.
    const std::vector<int> first(kOther.begin(), kOther.begin() + static_cast<long>(c.count));
    EXPECT_EQ(offered(), first);
    EXPECT_TRUE(shownLabels().empty());
  }
  chooseCount(8, kPlain);
  std::vector<int> all = offered();
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // With all eleven shown, the swapped 10 and 9 come last, so the verdict has to wait for the
  // eleventh click.
  clickNumbers({0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 9});
  EXPECT_EQ(caption("EtichettaErrati"), " 1");
  EXPECT_EQ(offered().size(), 11u);
  clickNumbers({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  EXPECT_EQ(caption("EtichettaEsatti"), " 1");

  // The first three of kPlain are 5, 2 and 9. The screen isn't opened again, so the counts run on
  // from 1 to 2.
  chooseCount(0, kPlain);
  clickNumbers({9, 5, 2});
  EXPECT_EQ(caption("EtichettaErrati"), " 2");
  clickNumbers({2, 5, 9});
  EXPECT_EQ(caption("EtichettaEsatti"), " 2");
}

TEST_F(OrderingDrill, RicominciaClearsTheAttemptAndKeepsTheWait) {
  open(kPlain);
  // Two picks and a restart: the attempt is dropped without a sound or a wrong answer.
  clickNumbers({0, 3});
  click("BottoneRicomincia");
  EXPECT_TRUE(shownLabels().empty());
  EXPECT_EQ(buttonCaptions(7), texts({5, 2, 9, 0, 7, 3, 10}));
  EXPECT_EQ(caption("EtichettaErrati"), "0");
  EXPECT_TRUE(platform.played.empty());

  clickNumbers({0, 2, 3, 5, 7, 9, 10});
  ASSERT_EQ(caption("EtichettaEsatti"), " 1");
  // The restart frees the number buttons but doesn't end the wait, so the same numbers can be
  // ordered and counted a second time.
  click("BottoneRicomincia");  // the same numbers again while waiting
  EXPECT_TRUE(control("BottoneAvanti").enabled);
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(control("ComandoNumero", i).enabled);
  clickNumbers({0, 2, 3, 5, 7, 9, 10});
  EXPECT_EQ(caption("EtichettaEsatti"), " 2");

  // Option 1 shows four numbers, and the choice outlasts the exercise: after "avanti" four are
  // offered again.
  chooseCount(1, kOther);  // a count chosen while waiting: a new exercise, still waiting
  EXPECT_EQ(offered(), (std::vector<int>{1, 8, 4, 10}));
  EXPECT_TRUE(control("BottoneAvanti").enabled);
  script(exercise(kPlain));
  click("BottoneAvanti");
  EXPECT_EQ(offered(), (std::vector<int>{5, 2, 9, 0}));
  EXPECT_FALSE(control("BottoneAvanti").enabled);
}

TEST_F(OrderingDrill, WithoutTheWaitARightOrderMovesOnAtOnce) {
  open(kPlain, false);
  EXPECT_FALSE(control("BottoneAvanti").visible);
  // Queued in the order of use, as the last click judges, cheers and draws the next exercise in
  // one go.
  script({{2, 4, 1}});  // the cheer
  script(exercise(kOther, 9));
  clickNumbers({0, 2, 3, 5, 7, 9, 10});
  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_EQ(caption("EtichettaEsatti"), " 1");
  EXPECT_EQ(offered(), (std::vector<int>{1, 8, 4, 10, 0, 6, 3}));
  EXPECT_TRUE(shownLabels().empty());
  EXPECT_EQ(screen().properties().background, (*quorina::TavolozzaDi("Form16"))[9]);
}

TEST_F(OrderingDrill, ReopeningSetsSevenNumbersAndAscendingAgain) {
  open(kPlain);
  // Option 6 means nine numbers. Together with the descending order it gives the second opening
  // two settings to reset.
  chooseCount(6, kOther);
  menu("MenuGiu");
  open(kPlain);
  EXPECT_EQ(stato().QuantiNumeri, 7);
  EXPECT_TRUE(stato().OrdineCrescente);
  EXPECT_EQ(screen().properties().title, kUp);
  EXPECT_EQ(offered().size(), 7u);
}

// A used button shows nothing and takes no input; a screen reader still says
// which number it held, until the attempt starts again.
TEST_F(OrderingDrill, AUsedButtonKeepsItsNumberInItsName) {
  open(kPlain);
  // Button 0 holds the 5 of kPlain, which is named in words although the caption is a digit.
  EXPECT_EQ(control("ComandoNumero", 0).accessibleName, "cinque");
  clickNumbers({0});
  const ui::Control& used = control("ComandoNumero", buttonWith(0));
  EXPECT_EQ(used.caption, "");
  EXPECT_FALSE(used.enabled);
  EXPECT_EQ(used.accessibleName, "zero, già scelto");
  click("BottoneRicomincia");
  EXPECT_EQ(control("ComandoNumero", buttonWith(0)).accessibleName, "zero");
}

TEST_F(OrderingDrill, TheQuestionSaysTheWayAndTheNumbersInButtonOrder) {
  open(kPlain);
  // After opening, the instructions come before the question; a change of direction repeats the
  // question alone. The numbers are read in button order, so the answer isn't given away.
  EXPECT_EQ(screen().announcement(),
            "Ordina i numeri. Premi i numeri uno alla volta, nell'ordine giusto. "
            "Ordina i numeri dal minore al maggiore: 5, 2, 9, 0, 7, 3, 10.");
  menu("MenuGiu");
  EXPECT_EQ(screen().announcement(), "Ordina i numeri dal maggiore al minore: 5, 2, 9, 0, 7, 3, 10.");
}

// Each pick says where its number went; the last one runs on into the verdict.
TEST_F(OrderingDrill, APickSaysWhereItsNumberWent) {
  open(kPlain);
  clickNumbers({0});
  EXPECT_EQ(screen().announcement(), "0 nella prima casella.");
  // Several clicks in a row leave the announcement of the last: 7 is the fifth number picked,
  // after 0, 2, 3 and 5.
  clickNumbers({2, 3, 5, 7});
  EXPECT_EQ(screen().announcement(), "7 nella quinta casella.");
  clickNumbers({9});
  EXPECT_EQ(screen().announcement(), "9 nella sesta casella.");
  // The seventh pick completes the ascending order, so place, verdict and counts come in one
  // announcement and the place isn't overwritten.
  clickNumbers({10});
  EXPECT_EQ(screen().announcement(), "10 nella settima casella. Giusto! Esatti 1, errati 0.");
}

}  // namespace
