#pragma once
// A screen's table as the page reads it: every control with what the shell
// needs to draw it and to let it take input, the menu bar, the focus asked for
// and the latest announcement.

#include <string>

#include "core/model/screen.h"

namespace ui::web {

std::string screenJson(const Screen& screen);

}  // namespace ui::web
