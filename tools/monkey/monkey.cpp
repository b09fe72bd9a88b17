#include "monkey/monkey.h"

#include <deque>
#include <memory>
#include <stdexcept>

#include "core/app/programma.h"
#include "core/frame/cornice.h"
#include "core/frame/messaggi.h"
#include "monkey/checks.h"
#include "monkey/child.h"
#include "monkey/harness.h"
#include "monkey/texts.h"

namespace monkey {

namespace {

constexpr std::size_t kRecent = 8;        // events kept for a failure report
constexpr std::size_t kTypedLimit = 256;  // typing stops there, like a box with a maximum length

// A second, unrelated stream from the same seed, for the program's own draws.
std::uint64_t splitMix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

std::vector<std::string> catalogNames() {
  std::vector<std::string> names;
  for (const auto& entry : quorina::CatalogoSchermate()) names.push_back(entry.first);
  return names;
}

// A text on one line of the trace: bytes outside printable ASCII as \xHH.
std::string printable(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte < 127 && byte != '\\') {
      out += c;
    } else {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

// A 64-bit FNV-1a hash, so that a long pasted text takes little room in the trace.
std::uint64_t fnv1a(const std::string& text) {
  std::uint64_t hash = 0xCBF29CE484222325ull;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
  return hash;
}

// Drops the last UTF-8 character of a text, as Backspace does.
void eraseLast(std::string& text) {
  while (!text.empty()) {
    const auto c = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}

class Soak {
 public:
  explicit Soak(const Options& options)
      : options_(options),
        rng_(options.seed),
        random_(splitMix(options.seed)),
        platform_(rng_),
        child_(rng_, catalogNames(), watcher_.visits) {
    report_.seed = options.seed;
    report_.catalog = catalogNames();
  }

  Report run() {
    start();
    for (std::uint64_t n = 1; n <= options_.events && program_; ++n) fire(n);
    report_.visits = watcher_.visits;
    return report_;
  }

 private:
  // A new run of the program, from start-up; a run that fails to start ends the soak.
  void start() {
    program_.reset();
    try {
      program_ = std::make_unique<quorina::Programma>(random_, platform_, &watcher_);
      ++report_.runs;
      program_->Main();
    } catch (const std::exception& e) {
      fail(report_.events, "(start-up)", {"exception", e.what()});
      program_.reset();
    }
  }

  void fire(std::uint64_t n) {
    quorina::Navigator& nav = program_->navigator();
    quorina::StatoProgramma& stato = program_->stato();
    ui::Screen* screen = nav.current();
    report_.events = n;
    if (!screen) {
      fail(n, "(none)", {"one-screen", "no screen is open"});
      start();
      return;
    }
    const std::string name = screen->name();
    ++report_.eventsOn[name];
    const bool exercise = quorina::EsisteCornice(name);
    const Scene before = exercise ? Capture(*screen, stato) : Scene{};
    if (exercise && !AnswerControls(*screen)) report_.unchecked.insert(name);

    const ui::Event event = child_.next(*screen, stato.NumeroCorrente);
    remember(n, name, event);
    platform_.newEvent();
    watcher_.changed = false;
    quitsBefore_ = platform_.quits;
    try {
      const char16_t typed = nav.dispatch(*screen, event);
      if (event.type == ui::EventType::KeyPress) typeInto(*screen, event.control, typed);
    } catch (const std::exception& e) {
      fail(n, name, {"exception", e.what()});
      start();
      return;
    } catch (...) {
      fail(n, name, {"exception", "a non-standard exception"});
      start();
      return;
    }

    if (options_.trace) trace(n, name, event);
    check(n, name, screen, exercise ? &before : nullptr);
  }

  // One line: event, screen, event fired (a pasted text by its length and
  // hash), sounds, boxes, then the screen in front and its announcement.
  void trace(std::uint64_t n, const std::string& name, const ui::Event& event) {
    std::string line = std::to_string(n) + "\t" + name + "\t" + printable(Describe(event));
    if (event.type == ui::EventType::Change)
      line += " [" + std::to_string(event.text.size()) + " bytes " + std::to_string(fnv1a(event.text)) + "]";
    line += "\tsounds";
    for (const auto& sound : platform_.played) line += " " + sound;
    line += "\tboxes " + std::to_string(platform_.asked.size());
    const quorina::Navigator& nav = program_->navigator();
    if (const ui::Screen* now = nav.ended() ? nullptr : nav.current())
      line += "\t" + now->name() + " #" + std::to_string(now->announcementSerial()) + " " +
              printable(now->announcement());
    else
      line += "\t(ended)";
    *options_.trace << line << '\n';
  }

  // The invariants after event `n`, fired at `screen` (named `name`); `before`
  // is what the screen showed, on exercise screens.
  void check(std::uint64_t n, const std::string& name, const ui::Screen* screen, const Scene* before) {
    quorina::Navigator& nav = program_->navigator();
    quorina::StatoProgramma& stato = program_->stato();
    Violations found;
    report_.messageBoxes += platform_.asked.size();
    for (const auto& message : platform_.asked)
      if (message.title != quorina::kTitoloMessaggi)
        found.push_back({"message-title", "a box titled \"" + message.title + "\""});
    const Verdicts verdicts = CountVerdicts(platform_.played);
    if (verdicts.right > 0) {
      report_.rightAnswers += static_cast<std::uint64_t>(verdicts.right);
      report_.rightOn[name] += static_cast<std::uint64_t>(verdicts.right);
    }
    if (verdicts.wrong > 0) {
      report_.wrongAnswers += static_cast<std::uint64_t>(verdicts.wrong);
      report_.wrongOn[name] += static_cast<std::uint64_t>(verdicts.wrong);
    }

    if (nav.ended() != (platform_.quits != quitsBefore_))
      found.push_back(
          {"quit", nav.ended() ? "the run ended without quitting" : "quit without ending the run"});
    if (nav.ended()) {
      report(n, name, found);
      start();
      return;
    }
    if (nav.openScreens().size() != 1)
      found.push_back({"one-screen", std::to_string(nav.openScreens().size()) + " screens open"});
    if (ui::Screen* now = nav.current()) {
      CheckScreen(*now, stato, found);
      if (watcher_.changed && watcher_.lastOpened == now) CheckFresh(*now, stato, found);
      if (before && !watcher_.changed && now == screen)
        CheckVerdict(*now, *before, Capture(*now, stato), platform_.played, found);
    }
    report(n, name, found);
  }

  // What the toolkit's text box does with a key press the screen lets through.
  void typeInto(ui::Screen& screen, const ui::ControlId& id, char16_t typed) {
    quorina::Navigator& nav = program_->navigator();
    if (typed == 0 || !nav.isOpen(&screen)) return;
    const ui::Control* box = screen.find(id);
    if (!box || box->kind != ui::Kind::TextBox || !screen.takesInput(*box)) return;
    std::string text = box->caption;
    if (typed == 8)
      eraseLast(text);
    else if (typed >= 32 && typed != 127 && text.size() < kTypedLimit)
      text += Utf8(typed);
    else
      return;
    nav.dispatch(screen, ui::Event::change(id, std::move(text)));
  }

  void remember(std::uint64_t n, const std::string& screen, const ui::Event& event) {
    recent_.push_back("#" + std::to_string(n) + " on " + screen + ": " + Describe(event));
    if (recent_.size() > kRecent) recent_.pop_front();
  }

  void report(std::uint64_t n, const std::string& screen, const Violations& found) {
    for (const auto& v : found) fail(n, screen, v);
  }

  void fail(std::uint64_t n, const std::string& screen, const Violation& v) {
    ++report_.failureCount;
    ++report_.failuresByCheck[v.check];
    if (report_.failures.size() < options_.details)
      report_.failures.push_back({n, screen, v.check, v.detail, {recent_.begin(), recent_.end()}});
  }

  Options options_;
  std::mt19937_64 rng_;  // the child's, apart from the program's own source
  ReproducibleRandom random_;
  ChildPlatform platform_;
  Watcher watcher_;
  Child child_;
  std::unique_ptr<quorina::Programma> program_;  // after the stand-ins it refers to
  std::deque<std::string> recent_;
  std::uint64_t quitsBefore_ = 0;  // quits asked of the platform before the event
  Report report_;
};

}  // namespace

std::vector<std::string> Report::unvisited() const {
  std::vector<std::string> never;
  for (const auto& screen : catalog)
    if (!visits.count(screen)) never.push_back(screen);
  return never;
}

Report Run(const Options& options) { return Soak(options).run(); }

std::string Describe(const Failure& failure) {
  std::string text = "event " + std::to_string(failure.event) + " on " + failure.screen + ": [" +
                     failure.check + "] " + failure.detail + "\n";
  for (const auto& line : failure.recent) text += "    " + line + "\n";
  return text;
}

}  // namespace monkey
