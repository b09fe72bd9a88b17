#pragma once
// The child at the keyboard and the mouse: picks the next input from what is
// on screen and knows how to do it. Mostly it answers (types, clicks, presses
// Space and Enter on the focused control), but it also holds keys down,
// double-clicks, presses Alt, F10 and the Menu key, clicks the faces, the
// background and the menu bar, drags the pieces anywhere, and now and then the
// window changes size or the desktop asks it to close. On the menu it opens
// the exercise opened least; on an exercise it leaves now and then.

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "shell_soak/checks.h"
#include "shell_soak/hands.h"

namespace shell_soak {

struct Input {
  std::string text;           // what the child does, for the journal
  Route route;                // where it goes, judged before it happens
  std::function<void()> act;  // does it
};

// How a held key's repeats reach the program: as Qt reports the repeats it
// recognises, as it passes on an X11 repeat whose release and press it did not
// see together (ordinary strokes), or as X sends them with detectable
// auto-repeat (presses alone).
enum class Repeats { Flagged, Unflagged, Detectable };

class Child {
 public:
  Child(std::mt19937_64& rng, const std::map<std::string, std::uint64_t>& visits,
        std::vector<Repeats> repeats)
      : rng_(rng), visits_(visits), repeats_(std::move(repeats)) {}

  Input next(ProgramRun& run);

 private:
  Input onTitle(ProgramRun& run);
  Input onMenu(ProgramRun& run);
  Input onOpenList(ProgramRun& run);
  Input anything(ProgramRun& run, bool exercise);

  Input keyStroke(ProgramRun& run, const Key& key);
  Input heldKey(ProgramRun& run);
  Input typedAnswer(ProgramRun& run);
  Input clickOn(ProgramRun& run, QWidget& widget, Qt::MouseButton button, bool twice);
  Input clickControl(ProgramRun& run, bool twice);
  Input clickBackground(ProgramRun& run);
  Input drag(ProgramRun& run);
  Input menuBar(ProgramRun& run, bool exercise);
  Input resize(ProgramRun& run);
  Input closeFromDesktop(ProgramRun& run);

  Key anyKey();
  QPoint somewhereIn(const QWidget& widget);
  bool chance(int percent) { return static_cast<int>(rng_() % 100) < percent; }
  std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng_() % n); }

  std::mt19937_64& rng_;
  const std::map<std::string, std::uint64_t>& visits_;
  std::vector<Repeats> repeats_;
};

}  // namespace shell_soak
