// Every screen of the catalogue through real input events, timed from the
// input event to the end of the last paint it caused (see drill_driver.h),
// against a floor measured in the same run: one repaint of a bare Qt widget
// as large as the window, on the same display (fill and flush).
//   - opening the screen from the menu and going back with "Esci";
//   - judging a wrong and a right answer, and the next question ("avanti");
// each over several runs, the screens and the floor interleaved within each
// run; medians, and each median's ratio to the floor's;
//   - wake-ups per second of the whole process (every thread) once the
//     screen has been left alone for a while, followed by the threads that
//     woke, if any.
// Run it under the display to be measured (Xvfb with -noreset), or with
// --sizes N to have it start Xvfb on display :N at each size in turn:
//   bench_screens [--runs N] [--idle SECONDS] [--window SECONDS] [--no-idle] [--sizes N]
// A screen whose answer the driver does not find shows "-".

#include <unistd.h>

#include <QDir>
#include <QEventLoop>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bare_twin.h"
#include "display_sizes.h"
#include "drill_driver.h"
#include "shells/qt/start/application.h"

namespace {

// What a measure of idleness found: wake-ups per second, and which threads
// woke (beyond the one sleep of the measuring thread).
struct Idleness {
  double perSecond = -1;
  std::string threads;
};

struct ScreenFigures {
  bench::ChangeTimes times;
  bench::Samples bareOpen, bareBack;  // the screen's bare twin, the menu's after it
  Idleness idle;
};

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

// The floor: a bare Qt widget as large as the program's window, on the same
// display, filled with a new colour and flushed, as a new question is.
class Floor : public QWidget {
 public:
  explicit Floor(const QRect& geometry) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(geometry);
  }

  // A few repaints of the whole widget, timed by `driver`, then out of the way.
  void measure(bench::DrillDriver& driver, bench::Samples& samples) {
    driver.timed([this] {
      showFullScreen();
      raise();
    });
    for (int i = 0; i < 3; ++i)
      bench::keepTime(samples, driver.timed([this] {
        dark_ = !dark_;
        update();
      }));
    driver.timed([this] { hide(); });
  }

  // The bare twins of a screen and of the menu shown in turn, as opening the
  // screen and going back would.
  void measureTwins(bench::DrillDriver& driver, bench::BareTwin& screen, bench::BareTwin& menu,
                    ScreenFigures& figures) {
    driver.timed([this] {
      showFullScreen();
      raise();
    });
    bench::keepTime(figures.bareOpen, screen.show(driver, *this));
    bench::keepTime(figures.bareBack, menu.show(driver, *this));
    screen.clear();
    menu.clear();
    driver.timed([this] { hide(); });
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), dark_ ? QColor(0, 64, 128) : QColor(255, 255, 192));
  }

 private:
  bool dark_ = false;
};

void printFigure(double value, const char* format, int width) {
  if (value < 0)
    std::printf("%*s", width, "- ");
  else
    std::printf(format, value);
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 9, wait = 15, window = 5, display = 0;
  bool idle = true;
  std::vector<std::string> passOn;
  for (int i = 1; i < argc; ++i) {
    const bool more = i + 1 < argc;
    const std::size_t before = passOn.size();
    passOn.push_back(argv[i]);
    if (std::strcmp(argv[i], "--sizes") == 0 && more)
      display = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--runs") == 0 && more)
      runs = std::max(1, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--idle") == 0 && more)
      wait = std::max(0, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--window") == 0 && more)
      window = std::max(1, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--no-idle") == 0)
      idle = false;
    else {
      std::fprintf(stderr,
                   "usage: bench_screens [--runs N] [--idle SECONDS] [--window SECONDS] [--no-idle] "
                   "[--sizes DISPLAY_NUMBER]\n");
      return 2;
    }
    if (passOn.back() == "--sizes")
      passOn.resize(before);  // the runs at each size measure where they are
    else if (passOn.back() != "--no-idle")
      passOn.push_back(argv[i]);
  }
  if (display > 0) return bench::runAtEverySize(display, passOn);
  bench::chooseOffscreenWithoutDisplay();
  bench::PaintWatch application(argc, argv);
  ui::qt::configureApplication(application);
  bench::DrillDriver driver(application);
  driver.start();
  Floor floor(driver.host().window().geometry());
  bench::Samples floorTimes;
  bench::BareTwin screenTwin, menuTwin;

  const auto exercises = driver.exercises();
  std::map<std::string, ScreenFigures> figures;
  for (int run = 0; run < runs; ++run) {
    floor.measure(driver, floorTimes);
    for (const auto& voce : exercises) {
      ScreenFigures& f = figures[voce.opens];
      menuTwin.copy(*driver.page());
      driver.openAndBack(voce, f.times, [&](ui::qt::ScreenPage& page) { screenTwin.copy(page); });
      driver.backToMenu();
      floor.measureTwins(driver, screenTwin, menuTwin, f);
    }
  }
  Idleness menu;
  if (idle) menu = ::idle(wait, window);
  for (int run = 0; run < runs; ++run) {
    floor.measure(driver, floorTimes);
    for (const auto& voce : exercises) {
      ScreenFigures& f = figures[voce.opens];
      driver.answer(voce, f.times);
      if (idle && run == runs - 1) f.idle = ::idle(wait, window);
      driver.backToMenu();
    }
  }

  const double base = bench::median(floorTimes);
  const QSize size = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize();
  std::printf("screens at %dx%d, platform %s; %d runs of each, the screens and the floor interleaved\n",
              size.width(), size.height(), QGuiApplication::platformName().toUtf8().constData(), runs);
  std::printf("floor (a bare widget of the window's size: fill and flush): median %.2f ms, max %.2f ms\n\n",
              base, bench::maximum(floorTimes));
  std::printf(
      "medians in milliseconds from the input event to the end of the last paint, and as a ratio to the\n"
      "floor (goal 2); wake-ups per second of every thread after %d s left alone (goal 0)\n\n",
      wait);
  std::printf("%-17s %6s %6s %6s %6s %6s %6s | %5s %5s %5s %5s %5s %5s %9s\n", "screen", "open", "max",
              "back", "wrong", "right", "next", "open", "max", "back", "wrong", "right", "next", "wake-ups");
  for (const auto& voce : exercises) {
    const ScreenFigures& f = figures[voce.opens];
    const bench::ChangeTimes& t = f.times;
    const double values[] = {bench::median(t.open),  bench::maximum(t.open), bench::median(t.back),
                             bench::median(t.wrong), bench::median(t.right), bench::median(t.next)};
    std::printf("%-17s ", voce.opens);
    for (const double value : values) printFigure(value, "%6.1f ", 7);
    std::printf("| ");
    for (const double value : values) printFigure(value < 0 ? -1 : value / base, "%5.1f ", 6);
    std::printf(" ");
    printFigure(f.idle.perSecond, "%7.1f", 7);
    std::printf("%s\n", f.idle.threads.c_str());
  }
  std::printf("%-17s %91s", "FormMenu", "");
  printFigure(menu.perSecond, "%7.1f", 7);
  std::printf("%s\n", menu.threads.c_str());

  std::printf(
      "\nopening and going back against the toolkit's own cost: the screen's bare twin (stock widgets\n"
      "at the same places, with the same captions and fonts) built and painted, then the menu's;\n"
      "medians in milliseconds and as ratios to the floor, and ours as a ratio to the twin's\n\n");
  std::printf("%-17s %6s %6s | %5s %5s | %8s %8s\n", "screen", "twin", "menu", "twin", "menu", "open/twin",
              "back/menu");
  bench::Samples openToTwin, backToMenu;
  for (const auto& voce : exercises) {
    const ScreenFigures& f = figures[voce.opens];
    const double twin = bench::median(f.bareOpen), menuTwin = bench::median(f.bareBack);
    const double open = bench::median(f.times.open), back = bench::median(f.times.back);
    std::printf("%-17s ", voce.opens);
    printFigure(twin, "%6.1f ", 7);
    printFigure(menuTwin, "%6.1f ", 7);
    std::printf("| ");
    printFigure(twin < 0 ? -1 : twin / base, "%5.1f ", 6);
    printFigure(menuTwin < 0 ? -1 : menuTwin / base, "%5.1f ", 6);
    std::printf("| ");
    printFigure(twin > 0 && open >= 0 ? open / twin : -1, "%8.1f ", 9);
    printFigure(menuTwin > 0 && back >= 0 ? back / menuTwin : -1, "%8.1f", 8);
    std::printf("\n");
    if (twin > 0 && open >= 0) openToTwin.push_back(open / twin);
    if (menuTwin > 0 && back >= 0) backToMenu.push_back(back / menuTwin);
  }
  std::printf("%-17s %31s %8.1f %8.1f\n", "median", "", bench::median(openToTwin), bench::median(backToMenu));
  return 0;
}
