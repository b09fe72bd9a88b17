// Launch time: from starting the process to the first painted title screen,
// against a bare Qt window with one label (bench_bare_window), several runs
// each, interleaved. Run under the display to be measured (Xvfb for the
// budget); without one, both draw offscreen.
//   bench_launch [runs]
// With "--child" it is the measured program itself: start-up as in main().

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "paint_watch.h"
#include "shells/qt/start/application.h"
#include "shells/qt/start/avvio_qt.h"
#include "shown_screen.h"

// Times two programs by running each as a child process and reading one line from its standard
// output. The parent notes the monotonic clock just before spawning, the child reports the clock
// reading of its paint, and the difference is the launch time. The same executable plays both
// parts: with "--child" it becomes the real program, otherwise it spawns its neighbours and prints
// medians.
extern char** environ;

namespace {

int runProgram(int argc, char** argv) {
  bench::PaintWatch application(argc, argv);
  // Paints of windows showing another screen are ignored, so the process reports only once
  // "FormAvvio" is painted.
  application.onPainted = [](QWidget* window) {
    if (bench::shownScreen(window) == QLatin1String("FormAvvio")) bench::reportPaintedAndExit();
  };
  ui::qt::configureApplication(application);
  return quorina::EseguiSuQt();
}

std::string folderOfThisProgram() {
  std::vector<char> path(4096);
  // readlink adds no terminating zero, so the string is built from the returned length. On failure
  // "." makes the launches look in the current directory.
  const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (n <= 0) return ".";
  std::string self(path.data(), static_cast<std::size_t>(n));
  return self.substr(0, self.rfind('/'));
}

// Milliseconds from spawning `argv` to the paint it reports; negative on failure.
double launch(std::vector<std::string> args) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  const long long start = bench::monotonicNanoseconds();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end must go, or the read loop below would never see the end of
  // the output.
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return -1;
  }
  std::string text;
  char buffer[256];
  // Reading to the end comes before waitpid: a child blocked on a full pipe would never exit.
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  long long painted = 0;
  // The exit status is not consulted: a run counts when its output begins with the "painted" line.
  if (std::sscanf(text.c_str(), "painted %lld", &painted) != 1) return -1;
  return static_cast<double>(painted - start) / 1e6;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // For 10, 20, 30, 40, m is 2 and the result (20 + 30) / 2 = 25.
  const std::size_t m = values.size() / 2;
  return values.size() % 2 ? values[m] : (values[m - 1] + values[m]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  bench::chooseOffscreenWithoutDisplay();
  if (argc >= 2 && std::strcmp(argv[1], "--child") == 0) return runProgram(argc, argv);

  // Text that is no number reads as 0 and is raised to one run.
  const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 9;
  const std::string folder = folderOfThisProgram();
  std::vector<double> bare, program;
  for (int i = 0; i < runs; ++i) {
    // Failed launches are dropped, so the two lists may differ in length.
    if (const double ms = launch({folder + "/bench_bare_window"}); ms >= 0) bare.push_back(ms);
    if (const double ms = launch({folder + "/bench_launch", "--child"}); ms >= 0) program.push_back(ms);
  }
  const QByteArray platform = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
                                  ? QByteArray("default (DISPLAY ") + qgetenv("DISPLAY") + ")"
                                  : qgetenv("QT_QPA_PLATFORM");
  std::printf("launch to first painted window, platform %s, %d runs each\n", platform.constData(), runs);
  std::printf("  bare Qt window with one label: median %7.1f ms (%zu good runs)\n", median(bare),
              bare.size());
  std::printf("  Quorina title screen:          median %7.1f ms (%zu good runs)\n", median(program),
              program.size());
  // An empty list has median 0, so this also avoids dividing by zero.
  if (median(bare) > 0) std::printf("  ratio: %.2f (budget 1.30)\n", median(program) / median(bare));
  return 0;
}
