#pragma once
// Opens exercise screens with scripted draws, again and again in one test.

#include <string>
#include <vector>

#include "core/support/program_fixture.h"

namespace testing_support {

// One scripted draw: the value that draw(count, offset) gives.
struct Draw {
  int value, count, offset = 0;
};

class ExerciseFixture : public ProgramFixture {
 protected:
  void script(const std::vector<Draw>& draws) {
    for (const Draw& d : draws) random.scriptDraw(d.value, d.count, d.offset);
  }

  // Opens the exercise behind `button` with the wait option set, its set-up
  // consuming `draws`.
  void open(const std::string& button, const std::vector<Draw>& draws, bool wait = true) {
    script(draws);
    openFromMenu(button, wait);
  }

  // The first `count` of `size` pieces shown, the others hidden.
  static std::vector<bool> firstShown(int count, int size) {
    std::vector<bool> result(static_cast<std::size_t>(size), false);
    for (int i = 0; i < count; ++i) result[static_cast<std::size_t>(i)] = true;
    return result;
  }

  // One typed answer on a screen asking `number`, and whether it is right.
  struct TypedAnswer {
    const char* button;
    int number;
    std::string text;
    bool right;
  };
  // Opens a fresh screen for each case with `openAsking(button, number)` and
  // judges the text typed: one right or one wrong answer (an empty box none).
  template <typename OpenAsking>
  void judgeEach(const std::vector<TypedAnswer>& cases, OpenAsking openAsking) {
    for (const TypedAnswer& c : cases) {
      SCOPED_TRACE(std::string(c.button) + " asking " + std::to_string(c.number) + " '" +
                   c.text.substr(0, 12) + "'");
      openAsking(c.button, c.number);
      answer(c.text);
      EXPECT_EQ(stato().QuantiEsatti, c.right ? 1 : 0);
      EXPECT_EQ(stato().QuantiErrati, c.right || c.text.empty() ? 0 : 1);
    }
  }
};

}  // namespace testing_support
