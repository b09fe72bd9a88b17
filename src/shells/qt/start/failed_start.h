#pragma once
// When Qt cannot open its platform (no display), it ends the program from
// inside QApplication's constructor, before the program has judged the
// arguments Qt does not take. While one of these lives, that end gives way to
// the program's own answer for the arguments Qt has left by then; with none
// left, Qt ends the program as usual.

#include <functional>
#include <string>
#include <vector>

namespace ui::qt {

class ArgumentsOnFailedStart {
 public:
  // Gives the exit code for what is left of argv[1..argc).
  using Answer = std::function<int(const std::vector<std::string>& leftover)>;

  // argc and argv are the ones handed to QApplication, which takes its own
  // options out of them.
  ArgumentsOnFailedStart(int& argc, char** argv, Answer answer);
  ~ArgumentsOnFailedStart();
  ArgumentsOnFailedStart(const ArgumentsOnFailedStart&) = delete;
  ArgumentsOnFailedStart& operator=(const ArgumentsOnFailedStart&) = delete;
};

}  // namespace ui::qt
