// Memory through a morning of use: resident (RSS), proportional (PSS),
// private and private dirty memory from /proc/self/smaps_rollup, and the
// heap's bytes in use and free (glibc's mallinfo2),
//   - at the menu 5 s after start;
//   - once each sound has been played there (the sound module's share);
//   - back at the menu after one exercise (opened, answered, "Esci");
//   - back at the menu after each of two tours: every exercise of the menu
//     opened, answered once and left;
// then the private mappings that grew the most with the sounds, from then to
// the end (what the goal counts), and during the second tour (from
// /proc/self/smaps).
// Run it under the display to be measured (Xvfb with -noreset), or with
// --sizes N to have it start Xvfb on display :N at each size in turn:
//   bench_memory [--sizes N]

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "display_sizes.h"
#include "drill_driver.h"
#include "shells/qt/drawing/memory_release.h"
#include "shells/qt/start/application.h"

namespace {

// The whole of a file of /proc (they tell no size), in a string.
std::string readProcFile(const char* path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The kilobytes of smaps_rollup's fields that matter here.
struct Rollup {
  long rss = 0, pss = 0, privateClean = 0, privateDirty = 0;
};

Rollup rollup() {
  Rollup figures;
  const struct {
    const char* field;
    long Rollup::*kilobytes;
  } fields[] = {{"Rss:", &Rollup::rss},
                {"Pss:", &Rollup::pss},
                {"Private_Clean:", &Rollup::privateClean},
                {"Private_Dirty:", &Rollup::privateDirty}};
  std::istringstream lines(readProcFile("/proc/self/smaps_rollup"));
  for (std::string line; std::getline(lines, line);)
    for (const auto& f : fields)
      if (line.rfind(f.field, 0) == 0) figures.*f.kilobytes = std::atol(line.c_str() + std::strlen(f.field));
  return figures;
}

// A copy of /proc/self/smaps in a file of its own, read at the end: kept in
// memory, the records of a thousand mappings at each moment would count in
// the heap being measured (a fifth of a megabyte after the tours).
int copyOfSmaps() {
  char name[] = "/tmp/bench_memory_XXXXXX";
  const int copy = mkstemp(name);
  if (copy < 0) return -1;
  unlink(name);
  const int smaps = open("/proc/self/smaps", O_RDONLY);
  char buffer[16384];
  for (ssize_t n; smaps >= 0 && (n = read(smaps, buffer, sizeof buffer)) > 0;)
    if (write(copy, buffer, static_cast<std::size_t>(n)) != n) break;
  if (smaps >= 0) close(smaps);
  return copy;
}

std::string readBack(int copy) {
  std::string text;
  char buffer[16384];
  lseek(copy, 0, SEEK_SET);
  for (ssize_t n; (n = read(copy, buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

// Private dirty kilobytes of each mapping, by its start address and name: a
// heap that grows keeps its start. (Clean pages of a library count as private
// whenever no other process happens to map them: not ours to judge.)
std::map<std::string, long> privateMappings(const std::string& smaps) {
  std::map<std::string, long> mappings;
  std::istringstream file(smaps);
  std::string current;
  for (std::string line; std::getline(file, line);) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first.find('-') != std::string::npos && first.back() != ':') {
      std::string perms, offset, device, inode, name;
      words >> perms >> offset >> device >> inode;
      std::getline(words >> std::ws, name);
      current = first.substr(0, first.find('-')) + " " + perms + " " + (name.empty() ? "[anonymous]" : name);
      mappings[current];
    } else if (first == "Private_Dirty:") {
      long kilobytes = 0;
      words >> kilobytes;
      mappings[current] += kilobytes;
    }
  }
  return mappings;
}

// Nothing of a moment is on the heap: its name is a literal, and the
// mappings wait in their file.
struct Moment {
  const char* name;
  Rollup rollup;
  struct mallinfo2 heap;
  int smaps;
};

Moment measure(const char* name) {
  // Pages closed by "Esci" are deleted by the event loop, and what they leave
  // is released once the program is left alone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  bench::DrillDriver::wait(1000 + ui::qt::ClosedPageRelease::kDelayMilliseconds);
  Moment moment{name, rollup(), mallinfo2(), -1};
  moment.smaps = copyOfSmaps();
  return moment;
}

double megabytes(long kilobytes) { return static_cast<double>(kilobytes) / 1024.0; }

void printGrowth(const Moment& from, const Moment& to, int most) {
  const auto before = privateMappings(readBack(from.smaps)), after = privateMappings(readBack(to.smaps));
  std::vector<std::pair<long, std::string>> grown;
  for (const auto& [mapping, kilobytes] : after) {
    auto it = before.find(mapping);
    const long growth = kilobytes - (it == before.end() ? 0 : it->second);
    if (growth > 0) grown.emplace_back(growth, mapping);
  }
  long gone = 0;
  for (const auto& [mapping, kilobytes] : before)
    if (!after.count(mapping)) gone += kilobytes;
  std::sort(grown.rbegin(), grown.rend());
  std::printf("private mappings that grew from \"%s\" to \"%s\" (kB; mappings gone: %ld kB)\n", from.name,
              to.name, gone);
  for (int i = 0; i < most && i < static_cast<int>(grown.size()); ++i)
    std::printf("  %7ld  %s\n", grown[i].first, grown[i].second.c_str());
}

int measureHere(int argc, char** argv) {
  bench::PaintWatch application(argc, argv);
  ui::qt::configureApplication(application);
  bench::DrillDriver driver(application);
  driver.start();
  // With the wait in measure(): 5 s after start.
  bench::DrillDriver::wait(4000 - ui::qt::ClosedPageRelease::kDelayMilliseconds);

  // The bench's own records are made before the first figure.
  std::vector<Moment> moments;
  moments.reserve(5);
  bench::ChangeTimes times;
  for (bench::Samples* samples : {&times.open, &times.back, &times.wrong, &times.right, &times.next})
    samples->reserve(1024);
  moments.push_back(measure("menu at start"));
  // What the sound module needs once, apart from what the screens need.
  driver.playEverySound();
  moments.push_back(measure("each sound played"));
  const auto exercises = driver.exercises();
  if (!exercises.empty()) {
    driver.answer(exercises.front(), times);
    driver.backToMenu();
  }
  moments.push_back(measure("after one exercise"));
  for (const char* tour : {"after one tour", "after two tours"}) {
    for (const auto& voce : exercises) {
      driver.answer(voce, times);
      driver.backToMenu();
    }
    moments.push_back(measure(tour));
  }

  const QSize size = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize();
  std::printf("memory at %dx%d, platform %s; %zu exercises in a tour; MB\n", size.width(), size.height(),
              QGuiApplication::platformName().toUtf8().constData(), exercises.size());
  std::printf("%-20s %7s %7s %9s %10s %9s %9s\n", "moment", "RSS", "PSS", "private", "priv.dirty",
              "heap used", "heap free");
  for (const Moment& m : moments) {
    const Rollup& r = m.rollup;
    std::printf("%-20s %7.1f %7.1f %9.1f %10.1f %9.1f %9.1f\n", m.name, megabytes(r.rss), megabytes(r.pss),
                megabytes(r.privateClean + r.privateDirty), megabytes(r.privateDirty),
                megabytes(static_cast<long>(m.heap.uordblks / 1024)),
                megabytes(static_cast<long>(m.heap.fordblks / 1024)));
  }
  const auto dirty = [](const Moment& m) { return m.rollup.privateDirty; };
  const Moment &start = moments[0], &sounds = moments[1], &first = moments[3], &second = moments[4];
  std::printf(
      "second tour added %.2f MB private dirty (goal 0.5); after the tours, private dirty is %.2f MB above "
      "the\n"
      "start, %.2f MB above it with each sound played (goal 1), %.1f MB in all (goal 10 at 1920x1080); RSS "
      "at\n"
      "the menu %.1f MB (goal 48)\n",
      megabytes(dirty(second) - dirty(first)), megabytes(dirty(second) - dirty(start)),
      megabytes(dirty(second) - dirty(sounds)), megabytes(dirty(second)), megabytes(second.rollup.rss));
  printGrowth(start, sounds, 5);
  printGrowth(sounds, second, 8);
  printGrowth(first, second, 5);
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--sizes") == 0) return bench::runAtEverySize(std::atoi(argv[2]), {});
  if (argc != 1) {
    std::fprintf(stderr, "usage: bench_memory [--sizes DISPLAY_NUMBER]\n");
    return 2;
  }
  bench::chooseOffscreenWithoutDisplay();
  return measureHere(argc, argv);
}
