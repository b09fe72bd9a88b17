#pragma once
// For the benchmarks: the same benchmark at the screen sizes that matter,
// each on an Xvfb display of its own started for it (with -noreset, so that
// the server's state does not change between clients).

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

struct DisplaySize {
  int width, height;
};

inline constexpr DisplaySize kDisplaySizes[] = {{1366, 768}, {1920, 1080}, {3840, 2160}};

inline pid_t spawn(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return child;
}

inline std::string thisProgram() {
  std::vector<char> path(4096);
  const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
  return n > 0 ? std::string(path.data(), static_cast<std::size_t>(n)) : std::string();
}

// Runs this program with `args` once per size, under Xvfb on display
// `display` (a number nobody else uses), each run's output going to ours.
// Returns 0 when every run succeeded.
inline int runAtEverySize(int display, const std::vector<std::string>& args) {
  const std::string name = ":" + std::to_string(display);
  const std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
  int failures = 0;
  for (const DisplaySize& size : kDisplaySizes) {
    const std::string screen = std::to_string(size.width) + "x" + std::to_string(size.height) + "x24";
    const pid_t server = spawn({"Xvfb", name, "-screen", "0", screen, "-noreset", "-nolisten", "tcp"});
    if (server < 0) {
      std::fprintf(stderr, "cannot start Xvfb\n");
      return 1;
    }
    struct stat info {};
    for (int i = 0; i < 100 && stat(socket.c_str(), &info) != 0; ++i) usleep(50000);
    setenv("DISPLAY", name.c_str(), 1);
    unsetenv("QT_QPA_PLATFORM");
    std::vector<std::string> child = {thisProgram()};
    child.insert(child.end(), args.begin(), args.end());
    std::fflush(stdout);
    int status = 1;
    if (const pid_t run = spawn(child); run > 0) waitpid(run, &status, 0);
    if (status != 0) ++failures;
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    std::printf("\n");
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace bench
