// What a child who listens hears on each exercise: the question, said without
// what must be found; then the verdict with both counts; then the next question.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "core/frame/schermata_esercizio.h"
#include "core/words/numero_in_lettere.h"
#include "exercise_fixture.h"

namespace {

using testing_support::Draw;
using testing_support::ExerciseFixture;

// How the child gives the answer.
enum class Giving { Digits, Word, NumberButton, Sign };

struct Question {
  const char* button;
  std::vector<Draw> draws;  // the first question's
  int answer;               // the number to find, or the index of the sign
  Giving giving;
  const char* completed = "";  // said with the verdict while the screen waits, the answer in place
};

const char* const kSignNames[] = {"MAGGIORE", "MINORE", "UGUALE"};

// The words and numbers of a sentence, in capitals.
std::set<std::string> tokens(const std::string& sentence) {
  std::set<std::string> found;
  std::string token;
  for (char c : sentence + " ") {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || u >= 0x80) {
      token += static_cast<char>(std::toupper(u));
    } else if (!token.empty()) {
      found.insert(token);
      token.clear();
    }
  }
  return found;
}

std::string word(int number) {
  return quorina::NumeroInLettere(quorina::ToFixedPoint(static_cast<std::int16_t>(number)));
}

class SpokenQuestions : public ExerciseFixture {
 protected:
  std::string question() { return dynamic_cast<quorina::SchermataEsercizio&>(screen()).DomandaParlata(); }

  void give(const Question& q, bool right) {
    const int wrong = q.giving == Giving::Sign ? (q.answer + 1) % 3 : (q.answer + 1) % 11;
    const int value = right ? q.answer : wrong;
    switch (q.giving) {
      case Giving::Digits:
        answer(std::to_string(value));
        break;
      case Giving::Word:
        answer(word(value));
        break;
      case Giving::NumberButton:
        click("Bottone", value);
        break;
      case Giving::Sign:
        click("Comando", value);
        break;
    }
  }
};

TEST_F(SpokenQuestions, TheQuestionNeverSaysTheAnswerAndEachAnswerSaysTheScore) {
  const std::vector<Question> questions = {
      {"Command7", {{0, 18}, {7, 9, 1}}, 7, Giving::Word},                 // scattered units
      {"Command19", {{0, 18}, {4, 9, 1}}, 4, Giving::Digits},              // scattered units
      {"Command20", {{0, 18}, {3, 9, 1}}, 3, Giving::Word},                // abacus
      {"Command21", {{0, 18}, {8, 9, 1}}, 8, Giving::Digits},              // abacus
      {"Command25", {{0, 18}, {10, 10, 1}}, 10, Giving::Word},             // abacus with tens
      {"Command18", {{0, 18}, {6, 10, 1}}, 6, Giving::Digits},             // abacus with tens
      {"Command11", {{0, 18}, {10, 10, 1}}, 10, Giving::Word},             // tens and units
      {"Command8", {{0, 18}, {5, 10, 1}}, 5, Giving::Digits},              // tens and units
      {"Command14", {{0, 18}, {5, 9, 1}}, 5, Giving::Digits, "4, 5, 6."},  // " 4 _______ 6"
      {"Command15", {{9, 10, 1}, {0, 18}}, 9, Giving::Digits, "8, 9."},    // " 8 ___"
      {"Command16", {{1, 9, 1}, {0, 18}}, 1, Giving::Digits, "1, 2."},     // "  ___  2"
      {"Command28", {{4, 11}, {7, 11}}, 7, Giving::Digits},                // 4 written, tick 7 asked
      {"Command30", {{1, 6}, {3, 6}, {4, 6}}, 7, Giving::Digits},  // 4 written on tick 1, tick 4 asked
      {"Command5",
       {{0, 18}, {7, 7, 4}, {4, 7}},
       7,
       Giving::Digits,
       "3 più 4 uguale 7."},  // " 3 +  4 = _________"
      {"Command9",
       {{0, 18}, {9, 10, 1}, {4, 9, 1}},
       5,
       Giving::Digits,
       "9 meno 4 uguale 5."},  // " 9 -  4 = _________"
      {"Command17", {{0, 18}, {3, 10, 1}}, 7, Giving::NumberButton, "3 più 7 uguale 10."},  // " 3 + __ = 10 "
      {"Command23",
       {{0, 18}, {7, 10, 1}, {3, 7}},
       7,
       Giving::NumberButton,
       "3 più 4 uguale 7."},  // 3 and 4 make "?"
      {"Command10",
       {{0, 18}, {8, 10, 1}, {3, 8}, {2, 2, 2}},
       5,
       Giving::NumberButton,
       "8 meno 3 uguale 5."},  // 3 and "?" make 8
      {"Command24",
       {{0, 18}, {9, 10, 1}, {2, 9}, {3, 3, 1}},
       2,
       Giving::NumberButton,
       "9 meno 7 uguale 2."},                                                             // "?" and 7 make 9
      {"Command13", {{7, 11}, {3, 11}, {0, 18}}, 0, Giving::Sign, "7 è maggiore di 3."},  // 7 and 3
  };
  for (const Question& q : questions) {
    SCOPED_TRACE(q.button);
    open(q.button, q.draws);
    const std::string asked = question();
    SCOPED_TRACE(asked);
    ASSERT_FALSE(asked.empty());
    // Said on arrival, after the screen's name, and given to the answer box.
    EXPECT_NE(screen().announcement().find(asked), std::string::npos) << screen().announcement();
    if (const ui::Control* box = screen().find({"Text1"})) {
      EXPECT_EQ(box->accessibleDescription, asked);
    }
    EXPECT_EQ(asked.find('_'), std::string::npos);
    // A "?" only ends the sentence, as a voice asks: none stands for a gap inside it.
    EXPECT_EQ(asked.find('?'), asked.find('?') == std::string::npos ? std::string::npos : asked.size() - 1);
    const std::set<std::string> said = tokens(asked);
    if (q.giving == Giving::Sign) {
      EXPECT_EQ(said.count(kSignNames[q.answer]), 0u);
    } else {
      EXPECT_EQ(said.count(std::to_string(q.answer)), 0u);
      EXPECT_EQ(said.count(word(q.answer)), 0u);
    }

    give(q, false);
    EXPECT_EQ(screen().announcement(), "Sbagliato, riprova. Esatti 0, errati 1.");
    EXPECT_EQ(question(), asked);  // a wrong answer keeps the question
    give(q, true);
    ASSERT_EQ(stato().QuantiEsatti, 1) << "the answer was not " << q.answer;
    const std::string verdict = "Giusto! Esatti 1, errati 1.";
    // A number line (ticks "Line2") goes on to its next tick; the others wait.
    if (!screen().find({"Line2", 0})) {
      EXPECT_EQ(screen().announcement(), *q.completed ? verdict + " " + q.completed : verdict);
      click("BottoneAvanti");
      EXPECT_EQ(screen().announcement(), question());
    } else {
      // A number line asks its next tick at once, in the same announcement.
      EXPECT_EQ(screen().announcement(), verdict + " " + question());
      EXPECT_TRUE(control("Text1").enabled);
    }
  }
}

TEST_F(SpokenQuestions, WithoutTheWaitTheVerdictRunsOnIntoTheNextQuestion) {
  open("Command18", {{0, 18}, {6, 10, 1}, {0, 18}, {2, 10, 1}}, false);
  answer("6");
  EXPECT_EQ(screen().announcement(), "Giusto! Esatti 1, errati 0. " + question());
  EXPECT_EQ(question(), "Che numero mostra l'abaco?");
}

}  // namespace
