// Every screen of the catalogue through real input events, timed from the
// input event to the end of the last paint it caused:
//   - opening the screen from the menu and going back with "Esci" (median and
//     max over several runs, the screens interleaved within each run);
//   - judging a wrong and a right answer, and the next question ("avanti"),
//     also over several runs;
//   - wake-ups per second of the whole process (every thread) once the
//     screen has been left alone for a while, followed by the threads that
//     woke, if any.
// Run it under the display to be measured, e.g. Xvfb with -noreset:
//   bench_screens [--runs N] [--idle SECONDS] [--window SECONDS] [--no-idle]
//
// Answers are found without knowing the screens: typed screens get a wrong
// number, then the numbers 0 to 20 in digits and in words (the current
// target's first); the others get a click on each control that takes input,
// then, for screens that build an answer, one control clicked again and again
// with the control that judged in between. The verdict is heard: a right or a
// wrong sound. A screen whose answer is not found that way shows "-".

#include <unistd.h>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/avvio_qt.h"
#include "app/form_menu.h"
#include "app/programma.h"
#include "paint_watch.h"
#include "ui/qt/application.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_platform.h"
#include "words/numero_in_lettere.h"

namespace {

using Samples = std::vector<double>;

constexpr long long kMillisecond = 1000000;
constexpr long long kQuiet = 30 * kMillisecond;  // no paint for this long: the input is over
constexpr long long kLongest = 2000 * kMillisecond;

// The real platform, except that message boxes are answered at once ("Sì")
// and the verdict sounds are counted.
class BenchPlatform : public ui::Platform {
 public:
  ui::Answer ask(const ui::Message& message) override {
    return message.buttons == ui::MessageButtons::Ok ? ui::Answer::Ok : ui::Answer::Yes;
  }
  void play(const std::string& path) override {
    const std::string file = path.substr(path.find_last_of('/') + 1);
    if (file == "no.wav")
      ++wrong;
    else if (file.rfind("si", 0) == 0)
      ++right;
    sound.play(path);
  }
  std::string programFolder() const override { return sound.programFolder(); }
  void quit() override {}

  ui::qt::QtPlatform sound;
  int right = 0, wrong = 0;
};

enum class Verdict { None, Wrong, Right };

// What a measure of idleness found: wake-ups per second, and which threads
// woke (beyond the one sleep of the measuring thread).
struct Idleness {
  double perSecond = -1;
  std::string threads;
};

struct ScreenFigures {
  Samples open, back, wrong, right, next;
  Idleness idle;
};

double median(Samples values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  const std::size_t m = values.size() / 2;
  return values.size() % 2 ? values[m] : (values[m - 1] + values[m]) / 2;
}

double maximum(const Samples& values) {
  return values.empty() ? -1 : *std::max_element(values.begin(), values.end());
}

// Context switches of each thread of the process so far, by thread id: each
// wake-up of a sleeping thread ends in one.
struct ThreadSwitches {
  std::string name;
  long long switches = 0;
};

std::map<std::string, ThreadSwitches> contextSwitches() {
  std::map<std::string, ThreadSwitches> threads;
  for (const QString& task :
       QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const std::string folder = "/proc/self/task/" + task.toStdString();
    ThreadSwitches& thread = threads[task.toStdString()];
    std::ifstream(folder + "/comm") >> thread.name;
    std::ifstream status(folder + "/status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
        thread.switches += std::stoll(line.substr(line.find(':') + 1));
  }
  return threads;
}

class Bench {
 public:
  explicit Bench(bench::PaintWatch& application) : application_(application) {
    platform_.sound.setWindow(&host_.window());
    quorina::PreparaSuoni(host_, platform_.sound);
    host_.setDispatch([this](ui::Screen& screen, const ui::Event& event) {
      return program_.navigator().dispatch(screen, event);
    });
  }

  // Start-up and "Avvio": the menu is shown.
  void start() {
    program_.Main();
    timed([this] { click({"Command1"}); });
  }

  std::vector<quorina::VoceMenu> exercises() {
    std::vector<quorina::VoceMenu> found;
    for (const auto& voce : quorina::VociMenu())
      if (program_.navigator().has(voce.opens)) found.push_back(voce);
    return found;
  }

  void openAndBack(const quorina::VoceMenu& voce, ScreenFigures& figures) {
    figures.open.push_back(timed([&] { click({voce.button}); }));
    if (current() != voce.opens) return;
    figures.back.push_back(timed([this] { leave(); }));
  }

  void answer(const quorina::VoceMenu& voce, ScreenFigures& figures) {
    timed([&] { click({voce.button}); });
    if (current() != voce.opens) return;
    if (!answerByTyping(figures)) answerByClicking(figures);
    ui::Screen& screen = *program_.navigator().current();
    const ui::Control* avanti = screen.find({"BottoneAvanti"});
    if (!figures.right.empty() && avanti && screen.takesInput(*avanti)) {
      figures.next.push_back(attempt([this] { click({"BottoneAvanti"}); }).first);
    }
  }

  // Wake-ups per second over `window` seconds, after `wait` seconds left alone.
  Idleness idle(int wait, int window) {
    std::map<std::string, ThreadSwitches> before, after;
    QEventLoop loop;
    QTimer::singleShot(wait * 1000, &loop, [&] {
      before = contextSwitches();
      QTimer::singleShot(window * 1000, &loop, [&] {
        after = contextSwitches();
        loop.quit();
      });
    });
    loop.exec();
    const std::string self = std::to_string(getpid());
    long long total = 0;
    Idleness result;
    for (const auto& [id, thread] : after) {
      auto it = before.find(id);
      // Less the one sleep of this thread between the two readings.
      const long long woke =
          thread.switches - (it == before.end() ? 0 : it->second.switches) - (id == self ? 1 : 0);
      if (woke <= 0) continue;
      total += woke;
      result.threads += " " + thread.name + ":" + std::to_string(woke);
    }
    result.perSecond = static_cast<double>(total) / window;
    return result;
  }

  void leave() {
    QMenuBar* bar = page()->menuBar();
    if (!bar) return;
    for (QAction* action : bar->actions())
      if (action->text() == QLatin1String("Esci"))
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
  }
  void backToMenu() {
    if (current() != "FormMenu") timed([this] { leave(); });
  }
  std::string current() {
    const ui::Screen* screen = program_.navigator().current();
    return screen ? screen->name() : std::string();
  }

 private:
  ui::qt::ScreenPage* page() { return host_.pageOf(*program_.navigator().current()); }
  QWidget* widget(const ui::ControlId& id) { return host_.widgetOf(*program_.navigator().current(), id); }

  void click(const ui::ControlId& id) {
    if (QWidget* w = widget(id); w && w->isVisible()) QTest::mouseClick(w, Qt::LeftButton);
  }

  // Runs `input` inside the event loop and the loop until nothing has been
  // painted for a while; returns the milliseconds from the input to the end
  // of the last paint.
  template <typename Input>
  double timed(Input input) {
    QEventLoop loop;
    long long start = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
      const long long now = bench::monotonicNanoseconds();
      if (now - std::max(start, application_.lastPaintEnd()) >= kQuiet || now - start > kLongest) loop.quit();
    });
    QTimer::singleShot(0, &loop, [&] {
      start = bench::monotonicNanoseconds();
      input();
      watch.start(2);
    });
    loop.exec();
    const long long painted = application_.lastPaintEnd();
    return painted > start ? static_cast<double>(painted - start) / 1e6 : 0;
  }

  template <typename Input>
  std::pair<double, Verdict> attempt(Input input) {
    const int right = platform_.right, wrong = platform_.wrong;
    const double ms = timed(input);
    if (platform_.right > right) return {ms, Verdict::Right};
    if (platform_.wrong > wrong) return {ms, Verdict::Wrong};
    return {ms, Verdict::None};
  }

  static bool record(std::pair<double, Verdict> result, ScreenFigures& figures) {
    if (result.second == Verdict::Wrong) figures.wrong.push_back(result.first);
    if (result.second == Verdict::Right) figures.right.push_back(result.first);
    return result.second == Verdict::Right;
  }

  bool answerByTyping(ScreenFigures& figures) {
    auto* box = qobject_cast<QLineEdit*>(widget({"Text1"}));
    if (!box || !box->isVisible() || !box->isEnabled()) return false;
    const int target = program_.stato().NumeroCorrente;
    const auto word = [](int n) {
      return QString::fromStdString(quorina::NumeroInLettere(quorina::ToFixedPoint(n)));
    };
    QStringList texts = {QStringLiteral("99"), QString::number(target), word(target)};
    for (int n = 0; n <= 20; ++n) texts << QString::number(n);
    for (int n = 0; n <= 20; ++n) texts << word(n);
    for (const QString& text : texts) {
      if (!box->isEnabled()) return false;
      timed([&] {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
      });
      if (record(attempt([&] { QTest::keyClick(box, Qt::Key_Return); }), figures)) return true;
    }
    return false;
  }

  // The controls a child could answer with: shown, taking input, not the frame's.
  std::vector<ui::ControlId> answerControls() {
    std::vector<ui::ControlId> found;
    const ui::Screen& screen = *program_.navigator().current();
    for (const ui::Control& c : screen.controls()) {
      const bool clickable = c.kind == ui::Kind::Button || c.kind == ui::Kind::Label ||
                             c.kind == ui::Kind::Picture || c.kind == ui::Kind::Option;
      const std::string& n = c.id.name;
      if (!clickable || !screen.takesInput(c) || n == "BottoneAvanti" || n.rfind("ComandoIcona", 0) == 0)
        continue;
      found.push_back(c.id);
    }
    return found;
  }

  void answerByClicking(ScreenFigures& figures) {
    std::vector<ui::ControlId> judges, others;  // others: buttons that gave no verdict
    const ui::Screen& screen = *program_.navigator().current();
    for (const ui::ControlId& id : answerControls()) {
      const auto result = attempt([&] { click(id); });
      if (record(result, figures)) return;
      if (result.second != Verdict::None)
        judges.push_back(id);
      else if (const ui::Control* c = screen.find(id); c && c->kind == ui::Kind::Button)
        others.push_back(id);
    }
    if (judges.empty()) return;
    // Building: one control again and again, judged after each click, from
    // the state each other control leaves behind (an emptied abacus, ...).
    constexpr int kMostClicks = 12;
    for (std::size_t first = 0; first <= others.size(); ++first) {
      for (const ui::ControlId& adder : others) {
        if (first < others.size()) timed([&] { click(others[first]); });
        for (int k = 0; k < kMostClicks; ++k) {
          timed([&] { click(adder); });
          if (record(attempt([&] { click(judges.front()); }), figures)) return;
        }
      }
    }
  }

  bench::PaintWatch& application_;
  ui::ClockRandom random_{1};
  BenchPlatform platform_;
  ui::qt::QtHost host_;
  quorina::Programma program_{random_, platform_, &host_};
};

void printFigure(double value) {
  if (value < 0)
    std::printf("%7s", "-");
  else
    std::printf("%7.1f", value);
}

}  // namespace

int main(int argc, char** argv) {
  bench::chooseOffscreenWithoutDisplay();
  int runs = 9, wait = 15, window = 5;
  bool idle = true;
  for (int i = 1; i < argc; ++i) {
    const bool more = i + 1 < argc;
    if (std::strcmp(argv[i], "--runs") == 0 && more)
      runs = std::max(1, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--idle") == 0 && more)
      wait = std::max(0, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--window") == 0 && more)
      window = std::max(1, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--no-idle") == 0)
      idle = false;
    else {
      std::fprintf(stderr,
                   "usage: bench_screens [--runs N] [--idle SECONDS] [--window SECONDS] [--no-idle]\n");
      return 2;
    }
  }
  bench::PaintWatch application(argc, argv);
  ui::qt::configureApplication(application);
  Bench bench(application);
  bench.start();

  const auto exercises = bench.exercises();
  std::map<std::string, ScreenFigures> figures;
  for (int run = 0; run < runs; ++run)
    for (const auto& voce : exercises) {
      bench.openAndBack(voce, figures[voce.opens]);
      bench.backToMenu();
    }
  Idleness menu;
  if (idle) menu = bench.idle(wait, window);
  for (int run = 0; run < runs; ++run)
    for (const auto& voce : exercises) {
      ScreenFigures& f = figures[voce.opens];
      bench.answer(voce, f);
      if (idle && run == runs - 1) f.idle = bench.idle(wait, window);
      bench.backToMenu();
    }

  const QSize size = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize();
  std::printf("screens at %dx%d, platform %s; %d runs of each, the screens interleaved; medians\n",
              size.width(), size.height(), QGuiApplication::platformName().toUtf8().constData(), runs);
  std::printf(
      "milliseconds from the input event to the end of the last paint (budget: open and back 16,\n"
      "answers 8); wake-ups per second of every thread after %d s left alone (budget 0)\n\n",
      wait);
  std::printf("%-17s %7s %7s %7s %7s %7s %7s %7s %9s\n", "screen", "open", "max", "back", "max", "wrong",
              "right", "next", "wake-ups");
  for (const auto& voce : exercises) {
    const ScreenFigures& f = figures[voce.opens];
    std::printf("%-17s ", voce.opens);
    for (const double value : {median(f.open), maximum(f.open), median(f.back), maximum(f.back),
                               median(f.wrong), median(f.right), median(f.next)})
      printFigure(value);
    std::printf("  ");
    printFigure(f.idle.perSecond);
    std::printf("%s\n", f.idle.threads.c_str());
  }
  std::printf("%-17s %55s", "FormMenu", "");
  printFigure(menu.perSecond);
  std::printf("%s\n", menu.threads.c_str());
  return 0;
}
