#include "core/exercises/reading/scattered_units_readers.h"

#include <algorithm>
#include <set>

#include "exercise_fixture.h"

namespace {

using testing_support::Draw;
using testing_support::ExerciseFixture;

// The grid's places 1 to 9, numbered down the columns.
ui::Rect place(int n) { return {2600 + 900 * ((n - 1) / 3), 1000 + 630 * ((n - 1) % 3), 540, 540}; }

// Form2 (in words) behind "Command7", Form3 (in digits) behind "Command19".
class ScatteredUnitsReaders : public ExerciseFixture {
 protected:
  // The squares drawn for places 1 to 6, redraws included.
  void open(const std::string& button, int number, const std::vector<int>& squares, bool wait = true) {
    std::vector<Draw> draws = {{0, 18}, {number, 9, 1}};
    for (int k : squares) draws.push_back({k, 9});
    ExerciseFixture::open(button, draws, wait);
  }
  void open(const std::string& button, int number) { open(button, number, {0, 1, 2, 3, 4, 5}); }

  // The place (1 to 9) where a square stands, 0 for none.
  int placeOf(int square) {
    const ui::Rect at = control("Unita", square).at;
    for (int n = 1; n <= 9; ++n)
      if (at.left == place(n).left && at.top == place(n).top) return n;
    return 0;
  }
  std::vector<int> places() {
    std::vector<int> result;
    for (int i = 0; i < 9; ++i) result.push_back(placeOf(i));
    return result;
  }
};

TEST_F(ScatteredUnitsReaders, SpostaUnitaDrawsUntilFreeThenFillsTheRightColumnInIndexOrder) {
  struct Case {
    int number;
    std::vector<int> draws;   // squares drawn for places 1 to 6, redraws included
    std::vector<int> places;  // the place of Unita(0) to Unita(8)
  };
  const Case cases[] = {
      // Redraws on squares placed one, three and four places before; the
      // squares left over, 1, 3 and 6, go down the right column.
      {9, {4, 4, 0, 8, 0, 4, 2, 7, 5}, {2, 7, 4, 8, 1, 6, 9, 5, 3}},
      // The lowest six first: the right column takes 6, 7 and 8.
      {4, {0, 1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      // The highest six: the right column takes 0, 1 and 2.
      {1, {8, 7, 6, 5, 4, 3}, {7, 8, 9, 6, 5, 4, 3, 2, 1}},
      // Redraws of the same taken square, many times over.
      {2, {3, 3, 3, 3, 1, 1, 1, 8, 3, 8, 0, 6, 3, 2}, {4, 2, 6, 1, 7, 8, 5, 9, 3}},
  };
  for (const char* button : {"Command7", "Command19"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(button) + " " + std::to_string(c.number));
      open(button, c.number, c.draws);
      EXPECT_EQ(random.remaining(), 0u);  // every redraw made, and no more
      EXPECT_EQ(stato().NumeroCorrente, c.number);
      EXPECT_EQ(places(), c.places);
      EXPECT_EQ(shown("Unita", 9), firstShown(c.number, 9));
      for (int i = 0; i < 9; ++i) EXPECT_EQ(control("Unita", i).tag, "aposto");
      EXPECT_EQ(caption("Text1"), "");
      EXPECT_EQ(screen().focus(), (ui::ControlId{"Text1"}));

      answer("0");  // wrong: the squares stay where they are
      EXPECT_EQ(places(), c.places);
      EXPECT_EQ(shown("Unita", 9), firstShown(c.number, 9));
    }
  }
}

// Over many questions: every place holds one square, the shown squares in the
// right column fill it from the top, and one square never stands at place 8 or 9.
TEST_F(ScatteredUnitsReaders, ScatteringKeepsItsPromisesOverManyQuestions) {
  open("Command19", 5, {0, 1, 2, 3, 4, 5}, false);
  std::set<int> placesOfOne;
  std::set<int> numbers;
  for (int question = 0; question < 400; ++question) {
    const std::vector<int> at = places();
    EXPECT_EQ(std::set<int>(at.begin(), at.end()), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    bool gap = false;
    for (int n = 7; n <= 9; ++n) {
      const int square = static_cast<int>(std::find(at.begin(), at.end(), n) - at.begin());
      const bool occupied = control("Unita", square).visible;
      EXPECT_FALSE(occupied && gap) << "place " << n << " below an empty place";
      gap = gap || !occupied;
    }
    const int number = stato().NumeroCorrente;
    numbers.insert(number);
    if (number == 1) placesOfOne.insert(at[0]);
    answer(std::to_string(number));  // right: the next question comes at once
  }
  EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_FALSE(placesOfOne.empty());
  EXPECT_EQ(placesOfOne.count(8) + placesOfOne.count(9), 0u);
  EXPECT_EQ(caption("EtichettaErrati"), "0");
}

TEST_F(ScatteredUnitsReaders, Answers) {
  judgeEach(
      {
          {"Command7", 3, " TRE ", true},
          {"Command7", 4, "TRE", false},
          {"Command7", 3, "tre", false},
          {"Command7", 3, "TRE.", false},
          {"Command7", 3, "   ", false},
          {"Command7", 3, "", false},
          {"Command19", 7, "07", true},
          {"Command19", 7, " 7 ", true},
          {"Command19", 7, "7a", true},
          {"Command19", 7, "7.5", false},
          {"Command19", 7, "sette", false},
          {"Command19", 7, "   ", false},
      },
      [this](const char* button, int number) { open(button, number); });
}

}  // namespace
