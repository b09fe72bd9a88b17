#pragma once
// What the program answers on the terminal instead of starting: its version,
// a short usage, or a complaint about an argument it does not know. The
// version and the usage come before any window or display is touched.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quorina {

struct TerminalAnswer {
  int exitCode = 0;
  std::string out;  // for standard output
  std::string err;  // for standard error
};

// "-h"/"--help" or "-v"/"--version" anywhere among the arguments (the program
// name left out); the first of them wins.
std::optional<TerminalAnswer> InformationRequested(const std::vector<std::string>& arguments);

// "--voce" among the arguments that Qt left: the program also says its
// announcements aloud. It is taken out of the list.
bool TakeVoiceOption(std::vector<std::string>& leftover);

// The arguments that Qt left after taking its own (-platform, -display, ...)
// and "--voce": the program has no others, so anything left is an error.
std::optional<TerminalAnswer> UnknownArguments(const std::vector<std::string>& leftover);

// No display to open: the program cannot start (only reached where the
// arguments Qt left are all the program's own).
TerminalAnswer NoDisplay();

// Writes the answer out and gives the exit code.
int Tell(const TerminalAnswer& answer, std::ostream& out, std::ostream& err);

}  // namespace quorina
