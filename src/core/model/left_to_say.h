#pragma once
// What a page's arrival leaves out of its announcement: a screen reader reads
// the name and description of the control that takes the focus as it lands,
// and the window's name as it comes up, so those are not said twice.

#include <string>
#include <vector>

namespace ui {

// The announcement without the whole sentences that are one of `heard` (a
// name is a sentence without its full stop), blanks simplified. "Esatti" in
// "Giusto! Esatti 3." stays: only whole sentences go.
std::string leftToSay(const std::string& announcement, const std::vector<std::string>& heard);

}  // namespace ui
