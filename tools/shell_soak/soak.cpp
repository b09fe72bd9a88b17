#include "shell_soak/soak.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QPixmapCache>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <memory>

#include "core/frame/cornice.h"
#include "monkey/child.h"
#include "shell_soak/checks.h"
#include "shell_soak/child.h"
#include "shell_soak/journal.h"
#include "shell_soak/watchdog.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of the heap in use (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace shell_soak {

namespace {

// A second, unrelated stream from the same seed, for the program's own draws.
std::uint64_t splitMix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// The heap in use, in megabytes, with Qt's picture cache emptied: what the
// program holds rather than what it keeps for speed.
double heapInUse() {
  QPixmapCache::clear();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
#if defined(__SANITIZE_ADDRESS__)
  const double bytes = static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 info = mallinfo2();
  const double bytes = static_cast<double>(info.uordblks + info.hblkhd);
#endif
  return bytes / (1024.0 * 1024.0);
}

std::vector<Repeats> repeatsOf(const Options& options) {
  std::vector<Repeats> kinds;
  if (options.repeats.count("flagged")) kinds.push_back(Repeats::Flagged);
  if (options.repeats.count("unflagged")) kinds.push_back(Repeats::Unflagged);
  if (options.repeats.count("detectable")) kinds.push_back(Repeats::Detectable);
  return kinds;
}

bool offscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

class SeedSoak {
 public:
  SeedSoak(const Options& options, std::uint64_t seed, Report& report, Watchdog& watchdog)
      : options_(options),
        seed_(seed),
        report_(report),
        watchdog_(watchdog),
        rng_(seed),
        child_(rng_, visits_, repeatsOf(options)),
        answerer_(rng_, [](const std::string& what) { TheJournal().note(what); }) {
    answerer_.setWindowManager(options.windowManager);
  }

  SeedReport run() {
    SeedReport out;
    out.seed = seed_;
    const auto started = std::chrono::steady_clock::now();
    start();
    out.heapAtStart = heapInUse();
    for (std::uint64_t n = 1; n <= options_.events; ++n) step(n, out);
    // The same state as at the start: a program just started, on its title screen.
    run_.reset();
    start();
    out.heapAtEnd = heapInUse();
    if (out.heapAtEnd - out.heapAtStart > options_.memoryMegabytes)
      fail(options_.events, {"memory", std::to_string(out.heapAtEnd - out.heapAtStart) +
                                           " MB more in use after the soak than after the first screen"});
    run_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    out.inputs = options_.events;
    out.runs = runs_;
    out.visits = visits_;
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    out.failures = failures_;
    return out;
  }

 private:
  void start() {
    run_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ++runs_;
    run_ = std::make_unique<ProgramRun>(
        splitMix(seed_ + runs_),
        [this](ui::Screen& screen, const ui::Event& event) { observe(screen, event); }, visits_);
    settle();
  }

  // Lets Qt deliver what the input left queued; under a real X server, waits
  // up to 300 ms for the window system to hand the keyboard back when no
  // window has it (after a box or a list, and on a busy machine the focus
  // event comes late).
  void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (offscreen() || !run_ || run_->ended()) return;
    QElapsedTimer waited;
    waited.start();
    const QWindow* window = run_->window().windowHandle();
    while (waited.elapsed() < 300 && QGuiApplication::focusWindow() != window &&
           !QApplication::activePopupWidget())
      QTest::qWait(10);
  }

  // A list takes the keyboard by grabbing it: on X the window keeps the
  // focus and has the keys again when the list closes, with or without a
  // window manager. The offscreen platform instead makes the list the
  // focused window and, when it closes, gives the keyboard to no window, or
  // now and then leaves it with the closed list (a list opened and closed
  // within one input). Here the soak does what X does, so that `focus`
  // judges the program.
  void keyboardBackAfterList() {
    if (!offscreen() || !run_ || run_->ended() || QApplication::activePopupWidget() ||
        QApplication::activeModalWidget())
      return;
    const QWindow* focused = QGuiApplication::focusWindow();
    const bool closedList =
        focused && !focused->isVisible() && qobject_cast<QMenu*>(QApplication::activeWindow());
    if (focused && !closedList) return;
    TheJournal().note("the list is gone: the window has the keyboard again, as on X");
    run_->window().activateWindow();
    QCoreApplication::processEvents();
  }

  // Every event a page sends to the program.
  void observe(ui::Screen& screen, const ui::Event& event) {
    TheJournal().note("sends " + monkey::Describe(event));
    if (auto why = StrayEvent(*run_, screen, event))
      stray_.push_back({"event-target", monkey::Describe(event) + " " + *why});
  }

  void step(std::uint64_t n, SeedReport& out) {
    Input input = child_.next(*run_);
    TheJournal().begin(seed_, n, input.text + " [" + input.route.text + "]");
    const Score before = ScoreNow(*run_, runs_);
    stray_.clear();
    const bool listWasOpen = QApplication::activePopupWidget() != nullptr;
    const auto started = std::chrono::steady_clock::now();
    watchdog_.arm();
    answerer_.start(run_->window());
    input.act();
    answerer_.stop();
    watchdog_.disarm();
    out.slowestInput = std::max(
        out.slowestInput, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    out.boxes += static_cast<std::uint64_t>(answerer_.answered());
    settle();
    if (listWasOpen || answerer_.listsWorked() > 0 || qobject_cast<QMenu*>(QApplication::activeWindow()))
      keyboardBackAfterList();

    Violations found = stray_;
    if (run_->ended()) {
      TheJournal().note("the program ends");
      report(n, found);
      start();
      return;
    }
    const Score after = ScoreNow(*run_, runs_);
    if (before.screen == after.screen && before.openings == after.openings) {
      out.right += static_cast<std::uint64_t>(std::max(0, after.esatti - before.esatti));
      out.wrong += static_cast<std::uint64_t>(std::max(0, after.errati - before.errati));
    }
    CheckScore(before, after, input.route, answerer_.answered() > 0, found);
    CheckFocus(*run_, found);
    CheckWidgets(*run_, found);
    if (const ui::Screen* screen = run_->navigator().current()) {
      Violations model;
      monkey::CheckScreen(*screen, run_->program().stato(), model);
      for (auto& v : model) found.push_back({"model", v.check + ": " + v.detail});
    }
    report(n, found);
    if (!QGuiApplication::focusWindow() && !QApplication::activeModalWidget()) {
      // No window has the keyboard (reported above): the child clicks the
      // window to get it back, so that the soak goes on.
      TheJournal().note("the window is given the keyboard back");
      run_->window().activateWindow();
      settle();
    }
  }

  void report(std::uint64_t n, const Violations& found) {
    for (const auto& v : found)
      if (!options_.skipped.count(v.check)) fail(n, v);
  }

  void fail(std::uint64_t n, const Violation& v) {
    ++failures_;
    ++report_.failureCount;
    if (++report_.failuresByCheck[v.check] <= options_.details)
      report_.failures.push_back({seed_, n, v.check, v.detail, TheJournal().recent()});
  }

  const Options& options_;
  std::uint64_t seed_;
  Report& report_;
  Watchdog& watchdog_;
  std::mt19937_64 rng_;  // the child's, apart from the program's own source
  std::map<std::string, std::uint64_t> visits_;
  Child child_;
  BoxAnswerer answerer_;
  std::unique_ptr<ProgramRun> run_;
  std::uint64_t runs_ = 0;
  std::uint64_t failures_ = 0;
  Violations stray_;  // events no child could have sent, during the input
};

}  // namespace

const std::vector<std::string>& CheckNames() {
  static const std::vector<std::string> names = {"one-answer",   "answer-route", "score-drop",
                                                 "event-target", "focus",        "widgets",
                                                 "strip",        "model",        "memory"};
  return names;
}

Report Run(const Options& options) {
  Report report;
  PrintJournalOnDeath();
  Watchdog watchdog(options.hangSeconds);
  for (std::uint64_t i = 0; i < options.seeds; ++i)
    report.seeds.push_back(SeedSoak(options, options.seed + i, report, watchdog).run());
  return report;
}

std::string Describe(const Failure& failure) {
  std::string text = "seed " + std::to_string(failure.seed) + ", input " + std::to_string(failure.input) +
                     ": [" + failure.check + "] " + failure.detail + "\n";
  for (const auto& line : failure.recent) text += "    " + line + "\n";
  text += "  replay: shell_soak --seed " + std::to_string(failure.seed) + " --events " +
          std::to_string(failure.input) + "\n";
  return text;
}

}  // namespace shell_soak
