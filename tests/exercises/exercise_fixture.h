#pragma once
// Opens exercise screens with scripted draws, again and again in one test.

#include <string>
#include <vector>

#include "support/program_fixture.h"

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
};

}  // namespace testing_support
