// monkey_soak [--trace FILE] [events=1000000] [seed=clock]
// Fires random events at the real program, headless, checking its invariants
// after each one. Prints what was run and visited, and every failure with the
// seed and event number that replay it. Exits 1 when anything failed.
// With --trace, writes one line per event to FILE: the native program and the
// WebAssembly one, given the same seed, must write the same file.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "monkey/monkey.h"

namespace {

bool parse(const char* text, std::uint64_t& value) {
  char* end = nullptr;
  // When no digits are read, end stays at text, so "" fails; "12a" fails because end stops at the
  // 'a'. The value is overwritten even then, so callers must not use it after a false result.
  value = std::strtoull(text, &end, 10);
  return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  monkey::Options options;
  // The clock seed holds unless a second number replaces it; the report prints whichever was used,
  // so an unseeded soak can be replayed too.
  options.seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  std::vector<const char*> numbers;
  const char* traceFile = nullptr;
  bool usable = true;
  for (int i = 1; i < argc; ++i) {
    // A second --trace, or one with no file after it, falls through to the numbers, where it fails
    // to parse and leads to the usage text.
    if (std::string(argv[i]) == "--trace" && i + 1 < argc && !traceFile)
      traceFile = argv[++i];
    else
      numbers.push_back(argv[i]);
  }
  // The sizes are tested before each index, and parse writes straight into the options, so a
  // number left out keeps its default.
  if (numbers.size() > 2 || (numbers.size() > 0 && !parse(numbers[0], options.events)) ||
      (numbers.size() > 1 && !parse(numbers[1], options.seed)))
    usable = false;
  if (!usable) {
    std::cerr << "usage: monkey_soak [--trace FILE] [events=1000000] [seed=clock]\n";
    return 2;
  }
  std::ofstream trace;
  if (traceFile) {
    // Binary mode keeps '\n' from becoming two characters on Windows, which would make traces
    // differ between platforms. Opening before the soak reports an unwritable path at once.
    trace.open(traceFile, std::ios::binary);
    if (!trace) {
      std::cerr << "monkey_soak: cannot write " << traceFile << "\n";
      return 2;
    }
    options.trace = &trace;
  }

  const auto started = std::chrono::steady_clock::now();
  const monkey::Report report = monkey::Run(options);
  // Closed before the clock is read, so the time includes flushing the trace.
  if (trace.is_open()) trace.close();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  std::printf("seed %llu\n", static_cast<unsigned long long>(report.seed));
  // The count is the last event reached, which is below the number asked for when a start-up
  // failure ends the soak early.
  std::printf("events %llu in %.1f s (%.0f per second), %llu runs of the program\n",
              static_cast<unsigned long long>(report.events), seconds,
              seconds > 0 ? static_cast<double>(report.events) / seconds : 0.0,
              static_cast<unsigned long long>(report.runs));
  std::printf("answers judged: %llu right, %llu wrong; message boxes: %llu\n",
              static_cast<unsigned long long>(report.rightAnswers),
              static_cast<unsigned long long>(report.wrongAnswers),
              static_cast<unsigned long long>(report.messageBoxes));
  std::printf("screens visited (%zu of %zu in the catalog):\n",
              report.catalog.size() - report.unvisited().size(), report.catalog.size());
  // Looks up with find because the maps are const and a screen with no entry must print 0.
  const auto count = [](const std::map<std::string, std::uint64_t>& counts, const std::string& screen) {
    const auto it = counts.find(screen);
    return static_cast<unsigned long long>(it == counts.end() ? 0 : it->second);
  };
  std::printf("  %-18s %10s %10s %10s %10s\n", "screen", "opened", "events", "right", "wrong");
  for (const auto& screen : report.catalog)
    std::printf("  %-18s %10llu %10llu %10llu %10llu\n", screen.c_str(), count(report.visits, screen),
                count(report.eventsOn, screen), count(report.rightOn, screen), count(report.wrongOn, screen));
  for (const auto& screen : report.unchecked)
    std::printf("  (wait state unchecked on %s: add its answer controls to tools/monkey/checks.cpp)\n",
                screen.c_str());
  // This total covers every failure, while the details printed below stop at options.details.
  std::printf("failures: %llu\n", static_cast<unsigned long long>(report.failureCount));
  for (const auto& [check, count] : report.failuresByCheck)
    std::printf("  %-24s %llu\n", check.c_str(), static_cast<unsigned long long>(count));
  for (const auto& failure : report.failures) std::printf("%s", monkey::Describe(failure).c_str());
  // Failures are stored in order, so the front one is the earliest. If it came at event 5000,
  // running 5000 events with the same seed reaches it again; a failure at the first start-up gives
  // 0, which still starts the program.
  if (!report.failures.empty())
    std::printf("replay up to the first failure: monkey_soak %llu %llu\n",
                static_cast<unsigned long long>(report.failures.front().event),
                static_cast<unsigned long long>(report.seed));
  // 1 means the soak ran and found failures; 2, returned earlier, means it never started.
  return report.failureCount == 0 ? 0 : 1;
}
