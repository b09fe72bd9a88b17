#pragma once
// What assistive technologies are told about our widgets where Qt's own guess
// is wrong: a page's announcer is a notification; an option is a radio button
// (Qt sees a check box, as the screen rather than Qt keeps the group
// exclusive); a button that only shows a sign (the verdict faces) and a
// picture are graphics; a label that takes the keyboard is a button; a menu
// command is named without the blanks that space it in the bar.

namespace ui::qt {

// Needs the QApplication (ours must come after Qt's, which it asks first);
// later calls do nothing.
void installAccessibleRoles();

}  // namespace ui::qt
