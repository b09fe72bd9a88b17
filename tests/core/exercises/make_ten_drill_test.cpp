/*
 * Checks the drill on Form25, which shows a number and asks for the button that brings it to ten.
 * Each test scripts a background colour and a number, clicks answers, then reads back the
 * sentence, the counts and the buttons. The draws of a question have to be scripted before the
 * click that asks it. The tests also follow NumeroPrecedente, the number a new draw is compared
 * with so that a question does not repeat.
 */
#include "core/exercises/operations/make_ten_drill.h"

#include "core/frame/tavolozza.h"
#include "exercise_fixture.h"

namespace {

using testing_support::ExerciseFixture;

class MakeTen : public ExerciseFixture {
 protected:
  quorina::Form25& form() { return dynamic_cast<quorina::Form25&>(screen()); }
  std::string sentence() { return caption("EtNumero", 0); }
  // Opens Form25 showing `drawn` (1 to 10) on a background of palette entry `colour`.
  void open(int drawn, bool wait = true, int colour = 0) {
    ExerciseFixture::open("Command17", {{colour, 18}, {drawn, 10, 1}}, wait);
  }
  // With the wait on: the right answer, then "avanti" drawing `drawn`.
  void answerAndGoOn(int drawn, int colour = 0) {
    // NumeroDato is read from the screen because it can differ from the number drawn: a repeated 3
    // is shown as 2, so the right button is 8, not 7.
    click("Bottone", 10 - form().NumeroDato);
    script({{colour, 18}, {drawn, 10, 1}});
    click("BottoneAvanti");
  }
  std::vector<bool> buttonsEnabled() {
    std::vector<bool> enabled;
    for (int i = 0; i <= 10; ++i) enabled.push_back(control("Bottone", i).enabled);
    return enabled;
  }
};

TEST_F(MakeTen, ANewQuestionNeverShowsTheNumberJustAnswered) {
  struct Case {
    int previous, drawn;
    const char* shown;
  };
  // A draw equal to the previous number is lowered by one: 3 after 3 shows 2, and 1 after 1 shows
  // 0, which no draw gives directly. A different draw is shown as it is.
  const Case cases[] = {
      {3, 3, " 2 + __ = 10 "}, {1, 1, " 0 + __ = 10 "},   {10, 10, " 9 + __ = 10 "},
      {3, 4, " 4 + __ = 10 "}, {3, 10, " 10 + __ = 10 "}, {10, 1, " 1 + __ = 10 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.previous) + " then " + std::to_string(c.drawn));
    open(c.previous);
    EXPECT_EQ(form().NumeroPrecedente, 0);
    answerAndGoOn(c.drawn, 7);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(form().NumeroPrecedente, c.previous);
    EXPECT_EQ(sentence(), c.shown);
    EXPECT_EQ(screen().properties().background, (*quorina::TavolozzaDi("Form25"))[7]);
    EXPECT_EQ(buttonsEnabled(), std::vector<bool>(11, true));
    EXPECT_FALSE(control("BottoneAvanti").enabled);
  }
}

TEST_F(MakeTen, OnlyTheButtonThatMakesTenIsRightAndTheSentenceIsCompletedWhileWaiting) {
  struct Case {
    int shown;  // 0 is reached from a drawn 1 that repeats
    int right;
    const char* completed;
  };
  const Case cases[] = {{0, 10, " 0 + 10 = 10 "}, {10, 0, " 10 + 0 = 10 "}, {4, 6, " 4 + 6 = 10 "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    if (c.shown == 0) {
      open(1);
      answerAndGoOn(1);
      menu("MenuAzzera");  // counts from 0 again, on the same question
    } else {
      open(c.shown);
    }
    ASSERT_EQ(form().NumeroDato, c.shown);
    const std::string question = sentence();
    // Only a right answer moves this value: the ten wrong clicks must leave it alone, and the
    // right one then sets it to the number shown.
    const auto previous = form().NumeroPrecedente;
    int wrong = 0;
    for (int i = 0; i <= 10; ++i) {
      if (i == c.right) continue;
      click("Bottone", i);
      EXPECT_EQ(caption("EtichettaErrati"), " " + std::to_string(++wrong));
      EXPECT_EQ(sentence(), question);
      EXPECT_EQ(form().NumeroPrecedente, previous);
      EXPECT_TRUE(control("ComandoIconaNo").visible);
    }
    EXPECT_EQ(stato().QuantiEsatti, 0);
    click("Bottone", c.right);
    EXPECT_EQ(caption("EtichettaEsatti"), " 1");
    EXPECT_TRUE(control("ComandoIconaSi").visible);
    EXPECT_EQ(sentence(), c.completed);
    EXPECT_EQ(buttonsEnabled(), std::vector<bool>(11, false));
    EXPECT_TRUE(control("BottoneAvanti").enabled);
    EXPECT_EQ(form().NumeroPrecedente, c.shown);
  }
}

TEST_F(MakeTen, WithoutTheWaitOnlyTheFirstAnswerMayBeFollowedByTheSameNumber) {
  open(5, false);
  script({{0, 4, 1}, {2, 18}, {5, 10, 1}});  // the cheer, then the next question
  click("Bottone", 5);
  // The draw is compared before NumeroPrecedente is updated. It was still 0 from the opening, so
  // the drawn 5 passes unchanged.
  EXPECT_EQ(sentence(), " 5 + __ = 10 ");
  EXPECT_EQ(form().NumeroPrecedente, 5);
  script({{0, 4, 1}, {2, 18}, {5, 10, 1}});
  click("Bottone", 5);
  EXPECT_EQ(random.remaining(), 0u);
  // This time NumeroPrecedente was 5, so the drawn 5 becomes 4. Afterwards it holds 4, the number
  // now on show, and not the 5 just answered as it would with the wait on.
  EXPECT_EQ(sentence(), " 4 + __ = 10 ");
  EXPECT_EQ(form().NumeroPrecedente, 4);
  EXPECT_EQ(caption("EtichettaEsatti"), " 2");
  EXPECT_EQ(buttonsEnabled(), std::vector<bool>(11, true));
}

}  // namespace
