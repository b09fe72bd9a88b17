#pragma once
// Where the keyboard goes on a screen: which controls take it, the chain Tab
// follows (first the places the screen gives with `tabIndex`, then reading
// order), which of them are stops now, and where the focus starts. Every
// shell asks these and maps the ids it gets to its own widgets.

#include <optional>
#include <vector>

#include "core/model/screen.h"
#include "core/model/stacking.h"

namespace ui {

// Whether a control of its kind takes the keyboard at all: buttons (not the
// decorative ones, which only show a sign), text boxes, options, and labels
// and pictures marked `focusable`; frames, shapes and lines never.
bool takesKeyboard(const Control& control);

// Whether the control can have the keyboard now: it takes the keyboard and
// the screen lets the child act on it.
bool takesFocus(const Screen& screen, const Control& control);

// Every control that takes the keyboard, shown or not, in Tab order.
std::vector<ControlId> tabChain(const Screen& screen);

// Where Tab goes now: the controls that can act, one stop for each place (of
// controls piled on one place only the one on top, which the child sees), and
// only those inside a frame that covers the others while it shows.
std::vector<ControlId> tabStops(const Screen& screen, const Stacking& stacking);

// The stop after `from` (before it, when not `forward`), round the ends; from
// a control that is no stop (or none), the first stop (the last). None when
// there is no stop.
std::optional<ControlId> nextStop(const Screen& screen, const Stacking& stacking, const ControlId* from,
                                  bool forward);

// Where the keyboard starts, and goes back to when its control goes dark: on
// a frame that covers the screen, its chosen option or else its first stop;
// otherwise the screen's `firstFocus`, else the first control in Tab order
// that can have the keyboard.
std::optional<ControlId> startingFocus(const Screen& screen, const Stacking& stacking);

// Where the keyboard goes as a screen comes to the front: where the screen
// last asked for it, else where it starts.
std::optional<ControlId> focusOnArrival(const Screen& screen, const Stacking& stacking);

}  // namespace ui
