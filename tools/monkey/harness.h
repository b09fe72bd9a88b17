#pragma once
// What the soak puts around the program: a random source that a seed replays,
// a platform that answers message boxes at random and records what it is asked
// to do, and a host that watches screens open and close.

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/model/platform.h"
#include "core/model/random.h"
#include "core/model/screen.h"
#include "core/model/screen_host.h"

namespace monkey {

// The production generator, but start-up and the screens that reseed from the
// clock leave the sequence alone: the whole soak follows from one seed.
class ReproducibleRandom : public ui::ClockRandom {
 public:
  explicit ReproducibleRandom(std::uint64_t seed) : ClockRandom(seed) {}
  void seedFromClock() override {}
};

// Answers Yes or No at random (OK to information boxes) and keeps, for the
// event being run, the sounds played and the boxes asked.
class ChildPlatform : public ui::Platform {
 public:
  explicit ChildPlatform(std::mt19937_64& rng) : rng_(rng) {}

  void ask(const ui::Message& message, std::function<void(ui::Answer)> answered) override {
    asked.push_back(message);
    if (message.buttons == ui::MessageButtons::Ok) {
      answered(ui::Answer::Ok);
      return;
    }
    answered((rng_() & 1) != 0 ? ui::Answer::Yes : ui::Answer::No);
  }
  void play(const std::string& sound) override { played.push_back(sound); }
  void quit() override { ++quits; }

  // Forgets what the last event did.
  void newEvent() {
    asked.clear();
    played.clear();
  }

  std::vector<ui::Message> asked;
  std::vector<std::string> played;
  std::uint64_t quits = 0;  // over the whole soak

 private:
  std::mt19937_64& rng_;
};

// Counts screen openings and notes whether the event being run opened or
// closed any screen.
class Watcher : public ui::ScreenHost {
 public:
  void opened(ui::Screen& screen) override {
    ++visits[screen.name()];
    changed = true;
    lastOpened = &screen;
  }
  void closing(ui::Screen&) override { changed = true; }
  void refresh(ui::Screen&) override {}

  std::map<std::string, std::uint64_t> visits;
  bool changed = false;
  const ui::Screen* lastOpened = nullptr;  // compared with, never followed
};

}  // namespace monkey
