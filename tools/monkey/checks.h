#pragma once
// The invariants the soak checks after every event: what any screen must show
// given the program state, and what one event may change on an exercise screen.

#include <optional>
#include <string>
#include <vector>

#include "core/frame/stato_programma.h"
#include "core/model/screen.h"

namespace monkey {

struct Violation {
  std::string check;  // short name of the invariant
  std::string detail;
};
using Violations = std::vector<Violation>;

// What an exercise screen shows, before and after an event.
struct Scene {
  int esatti = 0, errati = 0;
  bool happy = false, sad = false;
};
Scene Capture(const ui::Screen& screen, const quorina::StatoProgramma& stato);

// The controls a child answers with on an exercise screen, disabled while it
// waits for "avanti": `Text1` on typed-answer screens, else the screen's row
// of a small table. Empty when the screen waits with "avanti" alone; nothing
// when the soak does not know the screen.
std::optional<std::vector<ui::ControlId>> AnswerControls(const ui::Screen& screen);

// Checks of one open screen against the program state: score labels and
// counters, the faces, the wait state (and that the child is never left
// without a way on), the menu's option, an announcement of one event's size.
void CheckScreen(const ui::Screen& screen, const quorina::StatoProgramma& stato, Violations& out);

// An exercise screen that has just opened: zero counts, labels "0", the sad
// face, "avanti" in its design state.
void CheckFresh(const ui::Screen& screen, const quorina::StatoProgramma& stato, Violations& out);

// One event on an exercise screen that stayed open: each count moves only by
// the verdict the event gave (a right or wrong sound), or drops back to zero;
// the faces follow the verdict and stay put without one.
void CheckVerdict(const ui::Screen& screen, const Scene& before, const Scene& after,
                  const std::vector<std::string>& played, Violations& out);

// The right (si1 to si4) and wrong (no) feedback sounds among those played.
struct Verdicts {
  int right = 0, wrong = 0, other = 0;
};
Verdicts CountVerdicts(const std::vector<std::string>& played);

}  // namespace monkey
