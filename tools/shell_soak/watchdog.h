#pragma once
// Ends the soak when one input runs too long (a handler that loops, a message
// box nobody can answer), after printing the journal. Crashes and sanitizer
// reports print the journal too.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace shell_soak {

class Watchdog {
 public:
  explicit Watchdog(double limitSeconds);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  // An input starts, and ends.
  void arm();
  void disarm();

 private:
  void watch();

  const std::chrono::milliseconds limit_;
  std::atomic<std::int64_t> armedAt_{0};  // steady-clock milliseconds; 0 while no input runs
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

// Prints the journal when the process dies of a signal or a sanitizer report.
void PrintJournalOnDeath();

}  // namespace shell_soak
