#pragma once
// One run of the real program on Qt, as main() starts it: the real host, window,
// pages and message boxes. Only what cannot be watched from outside is stood in
// for: the random source follows the soak's seed, sounds are counted rather than
// played, and quitting ends this run (the soak starts another) instead of the
// application.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/app/programma.h"
#include "monkey/harness.h"
#include "shells/qt/window/qt_host.h"
#include "shells/qt/window/qt_platform.h"

namespace shell_soak {

class SoakPlatform : public ui::qt::QtPlatform {
 public:
  void ask(const ui::Message& message, std::function<void(ui::Answer)> answered) override {
    ++boxes;
    QtPlatform::ask(message, std::move(answered));
  }
  void play(const std::string&) override { ++sounds; }
  void quit() override { quitAsked = true; }

  std::uint64_t boxes = 0;
  std::uint64_t sounds = 0;
  bool quitAsked = false;
};

class ProgramRun {
 public:
  // Told of every event a page sends to the program, before it runs.
  using Observer = std::function<void(ui::Screen&, const ui::Event&)>;

  ProgramRun(std::uint64_t seed, Observer observer, std::map<std::string, std::uint64_t>& visits);
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  quorina::Programma& program() { return program_; }
  quorina::Navigator& navigator() { return program_.navigator(); }
  ui::qt::QtHost& host() { return host_; }
  SoakPlatform& platform() { return platform_; }
  ui::qt::ShellWindow& window() { return host_.window(); }
  bool ended() { return platform_.quitAsked || program_.navigator().ended(); }
  // Screens opened so far in this run.
  std::uint64_t openings() const { return openings_; }

 private:
  monkey::ReproducibleRandom random_;
  SoakPlatform platform_;
  ui::qt::QtHost host_;
  Observer observer_;
  std::uint64_t openings_ = 0;
  quorina::Programma program_;  // after what it refers to
};

}  // namespace shell_soak
