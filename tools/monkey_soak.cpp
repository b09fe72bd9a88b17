// monkey_soak [events=1000000] [seed=clock]
// Fires random events at the real program, headless, checking its invariants
// after each one. Prints what was run and visited, and every failure with the
// seed and event number that replay it. Exits 1 when anything failed.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "monkey/monkey.h"

namespace {

bool parse(const char* text, std::uint64_t& value) {
  char* end = nullptr;
  value = std::strtoull(text, &end, 10);
  return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  monkey::Options options;
  options.seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  if (argc > 3 || (argc > 1 && !parse(argv[1], options.events)) ||
      (argc > 2 && !parse(argv[2], options.seed))) {
    std::cerr << "usage: monkey_soak [events=1000000] [seed=clock]\n";
    return 2;
  }

  const auto started = std::chrono::steady_clock::now();
  const monkey::Report report = monkey::Run(options);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  std::printf("seed %llu\n", static_cast<unsigned long long>(report.seed));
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
  std::printf("failures: %llu\n", static_cast<unsigned long long>(report.failureCount));
  for (const auto& [check, count] : report.failuresByCheck)
    std::printf("  %-24s %llu\n", check.c_str(), static_cast<unsigned long long>(count));
  for (const auto& failure : report.failures) std::printf("%s", monkey::Describe(failure).c_str());
  if (!report.failures.empty())
    std::printf("replay up to the first failure: monkey_soak %llu %llu\n",
                static_cast<unsigned long long>(report.failures.front().event),
                static_cast<unsigned long long>(report.seed));
  return report.failureCount == 0 ? 0 : 1;
}
