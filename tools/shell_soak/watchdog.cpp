/*
 * A background thread polls the start time that `arm` stores in an atomic, and ends the process
 * with status 3 once an input outlasts the limit; fatal signals and sanitizer reports dump the
 * same journal.
 */
#include "shell_soak/watchdog.h"

#include <unistd.h>

#include <csignal>

#include "shell_soak/journal.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace shell_soak {

namespace {

std::int64_t nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

#if !defined(__SANITIZE_ADDRESS__)
void onSignal(int signal) {
  TheJournal().dump(signal == SIGABRT ? "abort" : "crash");
  // With the default action back, the raised signal kills the process instead of re-entering this
  // handler.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}
#endif

}  // namespace

// `thread_` is declared last, so the mutex, condition and flag exist before `watch` uses them.
Watchdog::Watchdog(double limitSeconds)
    : limit_(static_cast<std::int64_t>(limitSeconds * 1000)), thread_([this] { watch(); }) {}

Watchdog::~Watchdog() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void Watchdog::arm() { armedAt_ = nowMs(); }
void Watchdog::disarm() { armedAt_ = 0; }

void Watchdog::watch() {
  std::unique_lock lock(mutex_);
  while (!wake_.wait_for(lock, std::chrono::milliseconds(100), [this] { return stopping_; })) {
    // Read once: a `disarm` between the two tests would otherwise make the whole clock reading
    // count as elapsed time.
    const std::int64_t since = armedAt_;
    if (since != 0 && nowMs() - since > limit_.count()) {
      TheJournal().dump(
          ("hang: one input ran longer than " + std::to_string(limit_.count()) + " ms").c_str());
      ::_exit(3);
    }
  }
}

void PrintJournalOnDeath() {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizers print their own report of the fault, then this.
  __sanitizer_set_death_callback([] { TheJournal().dump("sanitizer report"); });
#else
  for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, onSignal);
#endif
}

}  // namespace shell_soak
