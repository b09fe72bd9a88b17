#pragma once
// The soak's memory of what the child did last: one line per input, with what
// the page sent to the program and how message boxes were answered. A failure,
// a crash and a hang all print it, so each is shown with the inputs that led
// to it.

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace shell_soak {

class Journal {
 public:
  static constexpr std::size_t kKept = 20;

  // A new input, numbered from 1 within the seed.
  void begin(std::uint64_t seed, std::uint64_t input, const std::string& what);
  // Something more that happened during the input being run.
  void note(const std::string& what);
  std::vector<std::string> recent() const;
  std::uint64_t seed() const;
  std::uint64_t input() const;

  // Writes the seed, the input and the recent lines to standard error with
  // nothing but write(2): for a dying program (a crash, a hang).
  void dump(const char* why) const;

 private:
  mutable std::mutex mutex_;
  std::deque<std::string> lines_;
  std::uint64_t seed_ = 0;
  std::uint64_t input_ = 0;
};

// The one journal of the process, which crash and hang reports read.
Journal& TheJournal();

}  // namespace shell_soak
