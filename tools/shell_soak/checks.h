#pragma once
// What must hold in the real widgets after every input of the child, and how
// an input reached the program (its route).

#include <QPoint>
#include <optional>
#include <string>
#include <vector>

#include "monkey/checks.h"
#include "shell_soak/program_run.h"

class QWidget;

namespace shell_soak {

using monkey::Violation;
using monkey::Violations;

// Where an input went, judged when it started.
struct Route {
  enum Kind {
    Control,      // a control of the page in front that takes input: the only way to answer
    Face,         // one of the verdict faces
    Covered,      // a control under a shown frame
    Hidden,       // a control that is not shown
    Disabled,     // a control that takes no input
    Background,   // the page, no control
    MenuBar,      // the menu bar, with the mouse
    MenuBarKeys,  // keys that the menu bar took (its own keyboard mode)
    MenuList,     // an open list of menu commands
    MessageBox,   // an open message box
    Behind,       // a page that is not in front
    Nowhere,      // no window has the keyboard
    Window,       // the window itself (its size, the desktop's close)
  };
  Kind kind = Nowhere;
  std::string text;
};

// The route of the key `key` (a Qt::Key) sent now, to whatever has the keyboard.
Route KeyRoute(ProgramRun& run, int key);
// The route of a press at `pos` in `window`'s coordinates.
Route PointRoute(ProgramRun& run, QWidget& window, QPoint pos);

// The frame that lies over a control's middle on its page, if one is shown.
const ui::Control* CoveringFrame(ProgramRun& run, const ui::Screen& screen, const ui::Control& control);

// An event the page is about to send: why no child could have sent it, if so.
std::optional<std::string> StrayEvent(ProgramRun& run, const ui::Screen& screen, const ui::Event& event);

// The score and the screen in front, before and after an input.
struct Score {
  const ui::Screen* screen = nullptr;
  std::string name;
  std::uint64_t openings = 0;  // screens opened in the run so far: tells a new screen apart
  std::uint64_t run = 0;
  int esatti = 0, errati = 0;
};
Score ScoreNow(ProgramRun& run, std::uint64_t runNumber);

// One input: counts rise by one answer at most, only through a control that
// takes input, never in an input that answered a message box; they drop only
// to zero through the menu (or by one through the number bars' help).
void CheckScore(const Score& before, const Score& after, const Route& route, bool answeredABox,
                Violations& out);
// The keyboard is on a shown, enabled, uncovered control of the page in front,
// or in an open menu list or message box.
void CheckFocus(ProgramRun& run, Violations& out);
// Every control's widget shows what the model holds; one page shows, the one
// in front; closed pages are gone; on the reach-a-number drill the squares on
// the strip are its count, one to a slot.
void CheckWidgets(ProgramRun& run, Violations& out);

// A widget as a short name for reports.
std::string Describe(const QWidget* widget);

}  // namespace shell_soak
