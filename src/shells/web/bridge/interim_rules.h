#pragma once
// Stand-ins, on the bridge's side, for the shell rules the core is about to
// own (Tab stops and their order, accessible names). Written once here so the
// page does not learn them again in JavaScript; each goes as soon as the core
// answers the same question.

#include <cstddef>
#include <string>
#include <vector>

#include "core/model/screen.h"

namespace ui::web::interim {

// Whether the control can hold the keyboard at all (buttons, boxes, options,
// labels that answer Space).
bool takesFocus(const Control& control);

// The rows of the table that Tab stops on now, in Tab order.
std::vector<std::size_t> tabStops(const Screen& screen);

// What a screen reader calls the control, in Italian.
std::string accessibleName(const Control& control);

// The role the page gives the control: button, radio, textbox, img, text,
// group or none.
std::string accessibleRole(const Control& control);

}  // namespace ui::web::interim
