#pragma once
// The child: picks the next event for the open screen. Anything goes (hidden
// and disabled controls, odd mouse buttons, any key, pasted garbage, drops on
// anything, unknown menu commands), but choices lean so that every screen of
// the catalog is opened and each exercise gets played for a while: on the menu
// the child favours the exercises opened least, on an exercise screen it
// favours the screen's own controls and leaves only now and then.

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/model/event.h"
#include "core/model/screen.h"

namespace monkey {

class Child {
 public:
  // `catalog`: the screens that exist; `visits`: how often each was opened.
  Child(std::mt19937_64& rng, std::vector<std::string> catalog,
        const std::map<std::string, std::uint64_t>& visits)
      : rng_(rng), catalog_(std::move(catalog)), visits_(visits) {}

  // `target` is the number the open question is about (the child peeks now and then).
  ui::Event next(const ui::Screen& screen, int target);

 private:
  ui::Event onMenuScreen(const ui::Screen& screen, int target);
  ui::Event anyEvent(const ui::Screen& screen, int target, bool exercise);
  ui::Event menuCommand(const ui::Screen& screen, bool exercise);
  ui::ControlId anyShown(const ui::Screen& screen);
  ui::ControlId anyControl(const ui::Screen& screen);
  ui::ControlId draggableOrAny(const ui::Screen& screen);
  ui::ControlId textBoxOrAny(const ui::Screen& screen);
  ui::ControlId stray(const ui::Screen& screen);
  bool exists(const std::string& screen) const;
  std::uint64_t visits(const std::string& screen) const;

  bool chance(int percent) { return static_cast<int>(rng_() % 100) < percent; }
  std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng_() % n); }

  std::mt19937_64& rng_;
  std::vector<std::string> catalog_;
  const std::map<std::string, std::uint64_t>& visits_;
  bool enterNext_ = false;  // the last event pasted into `box_`; Enter follows
  ui::ControlId box_;
};

// One event as a short line, for failure reports.
std::string Describe(const ui::Event& event);

}  // namespace monkey
