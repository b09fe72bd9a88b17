// shell_soak [--events N] [--seed S] [--seeds K] [--hang-seconds X] [--memory-mb M]
//            [--skip check,check] [--details N] [--repeats flagged,unflagged,detectable] [--wm]
// A child's hour on the real widgets: types, clicks, drags and answers message
// boxes through the real Qt window, offscreen or on the display it is given,
// and checks the program's invariants after every input. Prints what was run
// and every failure with the seed, the input and the last 20 inputs. Exits 1
// when anything failed, 2 for a bad command line.

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "shell_soak/soak.h"
#include "shells/qt/start/application.h"

namespace {

// The list of checks is read from CheckNames(), the same list skip() tests names against, so the
// help and the parser agree. It returns 2 so that main can hand the result straight on as the exit
// code.
int usage() {
  std::cerr << "usage: shell_soak [--events N=2000] [--seed S=1] [--seeds K=1] [--hang-seconds X=2]\n"
               "                  [--memory-mb M=8] [--skip check,...] [--details N=2]\n"
               "                  [--repeats flagged,unflagged,detectable] [--wm]\n"
               "checks:";
  for (const auto& name : shell_soak::CheckNames()) std::cerr << " " << name;
  std::cerr << "\n";
  return 2;
}

// Accepts the text only if strtod used all of it: "0.5" passes, "2x" stops at the x and fails, and
// an empty text fails because end never moves. Negative numbers and NaN fail the last comparison.
// The value is written even when the result is false.
bool number(const char* text, double& value) {
  char* end = nullptr;
  value = std::strtod(text, &end);
  return end != text && *end == '\0' && value >= 0;
}

// Reads a decimal count to the end of the text, so "12" passes while "12x", "2.5" and "" fail. As
// in number(), the value is overwritten in either case.
bool whole(const char* text, std::uint64_t& value) {
  char* end = nullptr;
  value = std::strtoull(text, &end, 10);
  return end != text && *end == '\0';
}

// Adds to the set, so a second --skip extends the first and a name given twice counts once. Names
// before an unknown one are already in the set when this returns false, so the caller must then
// give up on the options.
bool skip(const char* value, std::set<std::string>& skipped) {
  std::stringstream names(value);
  std::string name;
  const auto& known = shell_soak::CheckNames();
  while (std::getline(names, name, ',')) {
    if (std::find(known.begin(), known.end(), name) == known.end()) return false;
    skipped.insert(name);
  }
  return true;
}

// Clears the set first, so the flag replaces the kinds the options started with, and a later
// --repeats replaces an earlier one. This differs from skip(), which accumulates.
bool repeatKinds(const char* value, std::set<std::string>& kinds) {
  std::stringstream names(value);
  std::string name;
  kinds.clear();
  while (std::getline(names, name, ',')) {
    if (name != "flagged" && name != "unflagged" && name != "detectable") return false;
    kinds.insert(name);
  }
  return true;
}

// Fills the options in place and stops at the first bad argument, which leaves them half filled on
// false. An unknown flag matches no branch, so ok stays false and the parse fails.
bool parse(int argc, char** argv, shell_soak::Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--wm") {  // a switch, without a value
      options.windowManager = true;
      continue;
    }
    // Steps onto the flag's value, and the loop's own increment then moves on to the next flag. A
    // flag at the end of the line has no value and fails here.
    if (++i >= argc) return false;
    const char* value = argv[i];
    std::uint64_t details = 0;
    bool ok = false;
    if (flag == "--events") {
      ok = whole(value, options.events);
    } else if (flag == "--seed") {
      ok = whole(value, options.seed);
    } else if (flag == "--seeds") {
      ok = whole(value, options.seeds);
    } else if (flag == "--hang-seconds") {
      ok = number(value, options.hangSeconds);
    } else if (flag == "--memory-mb") {
      ok = number(value, options.memoryMegabytes);
    } else if (flag == "--details") {
      ok = whole(value, details);
      // The count passes through a 64-bit local because whole() needs a reference to exactly that
      // type, which std::size_t is not on every platform.
      options.details = static_cast<std::size_t>(details);
    } else if (flag == "--skip") {
      ok = skip(value, options.skipped);
    } else if (flag == "--repeats") {
      ok = repeatKinds(value, options.repeats);
    }
    if (!ok) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  shell_soak::Options options;
  if (!parse(argc, argv, options)) return usage();
  // This has to happen before the QApplication is built, because its constructor chooses the
  // platform plugin. A platform the caller has set stays in force.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt is told of one argument, the program's name, so it never sees the soak's own flags.
  // QApplication keeps a reference to the count, so the variable must live as long as the
  // application does.
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  ui::qt::configureApplication(application);
  // The soak ends and starts the program many times; the application stays.
  QApplication::setQuitOnLastWindowClosed(false);

  // The range includes both ends: seed 5 with 3 seeds prints "5 to 7".
  std::printf("shell_soak on %s: %llu input(s) per seed, seeds %llu to %llu\n",
              qPrintable(QGuiApplication::platformName()), static_cast<unsigned long long>(options.events),
              static_cast<unsigned long long>(options.seed),
              static_cast<unsigned long long>(options.seed + options.seeds - 1));
  if (options.windowManager)
    std::printf("the window gets the keyboard back when a box closes, as with a window manager\n");
  if (!options.skipped.empty()) {
    std::printf("checks switched off:");
    for (const auto& name : options.skipped) std::printf(" %s", name.c_str());
    std::printf("\n");
  }
  // Run can take long, and stdout into a file or pipe is buffered; flushing now keeps this heading
  // readable even if the process dies on the way.
  std::fflush(stdout);
  const shell_soak::Report report = shell_soak::Run(options);

  std::printf("%8s %8s %6s %6s %7s %7s %8s %9s %10s %12s %9s\n", "seed", "inputs", "runs", "boxes", "right",
              "wrong", "screens", "seconds", "slowest ms", "heap MB +/-", "failures");
  for (const auto& s : report.seeds)
    std::printf("%8llu %8llu %6llu %6llu %7llu %7llu %8zu %9.1f %10.0f %+12.2f %9llu\n",
                static_cast<unsigned long long>(s.seed), static_cast<unsigned long long>(s.inputs),
                static_cast<unsigned long long>(s.runs), static_cast<unsigned long long>(s.boxes),
                static_cast<unsigned long long>(s.right), static_cast<unsigned long long>(s.wrong),
                s.visits.size(), s.seconds, s.slowestInput * 1000, s.heapAtEnd - s.heapAtStart,
                static_cast<unsigned long long>(s.failures));
  std::printf("failures: %llu\n", static_cast<unsigned long long>(report.failureCount));
  for (const auto& [check, count] : report.failuresByCheck)
    std::printf("  %-14s %llu\n", check.c_str(), static_cast<unsigned long long>(count));
  for (const auto& failure : report.failures) std::printf("%s", shell_soak::Describe(failure).c_str());
  return report.failureCount == 0 ? 0 : 1;
}
