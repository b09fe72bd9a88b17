#pragma once
// The monkey soak: a seeded "child" fires random events at whatever screen of
// the real program is open, headless, and the program's invariants are checked
// after every event. One seed replays a whole soak exactly.

#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace monkey {

struct Options {
  std::uint64_t events = 1'000'000;
  std::uint64_t seed = 1;
  std::size_t details = 10;  // failures kept in full; the others are only counted
  // When given, one line per event: what was fired where, the sounds and
  // boxes it made, and the screen and announcement after it. The same seed
  // writes the same trace on every compiler and machine.
  std::ostream* trace = nullptr;
};

struct Failure {
  std::uint64_t event = 0;  // 1-based number of the event after which the check failed
  std::string screen;       // the screen the event was fired at
  std::string check;        // short name of the broken invariant
  std::string detail;
  std::vector<std::string> recent;  // the last events up to this one, oldest first
};

struct Report {
  std::uint64_t seed = 0;
  std::uint64_t events = 0;
  std::uint64_t runs = 0;  // programs started (a run ends with "Esci" and Yes on the menu)
  std::uint64_t messageBoxes = 0;
  std::uint64_t rightAnswers = 0;
  std::uint64_t wrongAnswers = 0;
  std::map<std::string, std::uint64_t> visits;    // times each screen was opened
  std::map<std::string, std::uint64_t> eventsOn;  // events fired at each screen
  std::map<std::string, std::uint64_t> rightOn;   // right answers judged on each screen
  std::map<std::string, std::uint64_t> wrongOn;   // wrong answers judged on each screen
  std::vector<std::string> catalog;               // every screen the program can open
  std::set<std::string> unchecked;                // exercise screens whose answer controls the soak
                                                  // does not know: their wait state goes unchecked
  std::uint64_t failureCount = 0;
  std::map<std::string, std::uint64_t> failuresByCheck;
  std::vector<Failure> failures;  // the first `Options::details`, in full

  // Screens of the catalog never opened during the soak.
  std::vector<std::string> unvisited() const;
};

Report Run(const Options& options);

// One failure as a few readable lines.
std::string Describe(const Failure& failure);

}  // namespace monkey
