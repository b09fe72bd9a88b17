#pragma once
// A screen's table as the page reads it: every control with what the shell
// needs to draw it and to let it take input, and what the core's rules say of
// it (may it have the keyboard, its accessible name and role, its caption's
// colour and outline); the menu bar, the Tab stops, where the focus goes, and
// the latest announcement.

#include <map>
#include <string>

#include "core/model/screen.h"

namespace ui::web {

// The accessible names given so far, by control: a control that comes to show
// nothing keeps the name it had.
using NamesGiven = std::map<std::string, std::string>;

std::string screenJson(const Screen& screen, NamesGiven& names);

}  // namespace ui::web
