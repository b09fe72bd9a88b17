#include "shell_soak/journal.h"

#include <unistd.h>

#include <cstring>

namespace shell_soak {

namespace {

void say(const std::string& text) {
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t written = ::write(STDERR_FILENO, data, left);
    if (written <= 0) return;
    data += written;
    left -= static_cast<std::size_t>(written);
  }
}

}  // namespace

void Journal::begin(std::uint64_t seed, std::uint64_t input, const std::string& what) {
  std::lock_guard lock(mutex_);
  seed_ = seed;
  input_ = input;
  lines_.push_back("#" + std::to_string(input) + " " + what);
  if (lines_.size() > kKept) lines_.pop_front();
}

void Journal::note(const std::string& what) {
  std::lock_guard lock(mutex_);
  if (lines_.empty()) lines_.emplace_back();
  std::string& line = lines_.back();
  if (line.size() < 600) line += " | " + what;
}

std::vector<std::string> Journal::recent() const {
  std::lock_guard lock(mutex_);
  return {lines_.begin(), lines_.end()};
}

std::uint64_t Journal::seed() const {
  std::lock_guard lock(mutex_);
  return seed_;
}

std::uint64_t Journal::input() const {
  std::lock_guard lock(mutex_);
  return input_;
}

void Journal::dump(const char* why) const {
  // No lock: the thread that holds it may be the one that died.
  say(std::string("\nshell_soak: ") + why + " at seed " + std::to_string(seed_) + ", input " +
      std::to_string(input_) + "\nthe last inputs, oldest first:\n");
  for (const auto& line : lines_) say("    " + line + "\n");
  say("replay: shell_soak --seed " + std::to_string(seed_) + " --events " + std::to_string(input_) + "\n");
}

Journal& TheJournal() {
  // Never destroyed: the leak checker reports after the exit handlers have
  // run, and its report prints the journal.
  static Journal* const journal = new Journal;
  return *journal;
}

}  // namespace shell_soak
