#pragma once
// A soak through the real Qt shell: a seeded child types, clicks and drags
// through the real window, pages and message boxes, and the invariants of the
// program are checked after every input. One seed replays a soak.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace shell_soak {

struct Options {
  std::uint64_t events = 2000;  // inputs per seed
  std::uint64_t seed = 1;       // the first seed
  std::uint64_t seeds = 1;      // seeds run, one after the other
  double hangSeconds = 2.0;     // one input taking longer ends the soak
  double memoryMegabytes = 8.0;
  std::set<std::string> skipped;  // checks switched off
  std::size_t details = 2;        // failures of each check printed in full
  // How held keys repeat: "flagged", "unflagged", "detectable" (see Repeats).
  std::set<std::string> repeats = {"flagged", "unflagged", "detectable"};
  // The keys that close a box come up in the window the box leaves, as they
  // do where a window manager hands the keyboard back.
  bool windowManager = false;
};

// Every check, by the name `--skip` takes.
const std::vector<std::string>& CheckNames();

struct Failure {
  std::uint64_t seed = 0;
  std::uint64_t input = 0;
  std::string check;
  std::string detail;
  std::vector<std::string> recent;  // the last inputs, oldest first
};

struct SeedReport {
  std::uint64_t seed = 0;
  std::uint64_t inputs = 0;
  std::uint64_t runs = 0;  // programs started
  std::uint64_t boxes = 0;
  std::uint64_t right = 0, wrong = 0;
  std::map<std::string, std::uint64_t> visits;
  double seconds = 0;
  double slowestInput = 0;                // seconds
  double heapAtStart = 0, heapAtEnd = 0;  // megabytes in use with the title screen shown
  std::uint64_t failures = 0;
};

struct Report {
  std::vector<SeedReport> seeds;
  std::uint64_t failureCount = 0;
  std::map<std::string, std::uint64_t> failuresByCheck;
  std::vector<Failure> failures;  // the first `Options::details` of each check
};

// Needs a QApplication.
Report Run(const Options& options);

std::string Describe(const Failure& failure);

}  // namespace shell_soak
