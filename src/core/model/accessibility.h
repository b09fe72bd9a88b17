#pragma once
// What assistive technologies are told of a screen, worked out from the model
// alone so that every shell says the same: what a control is called, what it
// is, what more it says, what the window is called, and which controls are
// there for them at all.

#include <string>
#include <vector>

#include "core/model/control.h"
#include "core/model/menu.h"
#include "core/model/screen.h"

namespace ui {

// What a control is to a screen reader. A shell maps each to its toolkit's
// own: options are radio buttons (the screen, not the toolkit, keeps the group
// exclusive), the faces (decorative buttons) and pictures are graphics, a label
// that takes the keyboard is a button.
enum class AccessibleRole { Text, Button, RadioButton, Entry, Group, Graphic };

AccessibleRole accessibleRole(const Control& control);

// The name the screen gives the control, or else its caption, or what its
// picture shows, trimmed. An answer box that the screen leaves unnamed is
// "risposta", never its text, so that typing in it renames nothing. A control
// the child acts on is called in words: signs by their Italian names
// ("maggiore"), a bare number as "numero 4"; when it shows nothing at all it
// keeps the name it had (`previous`: a used number button whose caption
// went), or is called after what it is ("pulsante", "pezzo da spostare").
std::string accessibleName(const Control& control, const std::string& previous = {});

// The longer description the screen gives the control, trimmed (empty: none).
std::string accessibleDescription(const Control& control);

// What a picture shows, in words ("faccina che ride"); an asset without a
// description of its own is called by its name, with blanks for underscores.
std::string pictureDescription(const std::string& asset);

// Every picture the screens draw, by asset name: a shell may ready them early.
std::vector<std::string> pictureNames();

// What the window is called while the screen shows: its spoken name, else its
// title, trimmed; a screen with neither is the program's window, "Quorina".
std::string spokenWindowName(const ScreenProperties& properties);

// What is said as the menu bar's commands open as a list from the keyboard,
// before any is chosen (a screen reader hears a list only once an item is):
// the commands that can be chosen, by caption, in order, and how to choose
// one. Nothing when none can.
std::string commandsListSentence(const std::vector<MenuItem>& menu);

// Whether assistive technologies meet the control at all: only what shows.
// A hidden control (the answer written out before it is given) is left out
// of what they are told, not merely marked hidden.
bool exposedToAssistiveTechnology(const Screen& screen, const Control& control);

// The text without blanks at either end.
std::string trimmed(const std::string& text);
// The same, and each run of blanks inside
// made one space.
std::string simplified(const std::string& text);

}  // namespace ui
