#pragma once
// What assistive technologies are told about our widgets where Qt's own guess
// is wrong. A control's widget carries the role the core gives the control,
// and Qt is told it where Qt would say otherwise: an option is a radio button
// (Qt sees a check box, as the screen rather than Qt keeps the group
// exclusive); a button that only shows a sign (the verdict faces), a picture
// and a shape are graphics; a label that takes the keyboard is a button. A
// page's announcer is a notification, and a menu command is named without the
// blanks that space it in the bar.

#include <QWidget>

#include "core/model/accessibility.h"

namespace ui::qt {

// Needs the QApplication (ours must come after Qt's, which it asks first);
// later calls do nothing.
void installAccessibleRoles();

// The role the core gives the control shown by `widget`.
void setAccessibleRole(QWidget& widget, AccessibleRole role);

// Whether the core exposes the control shown by `widget` at all.
void setExposed(QWidget& widget, bool exposed);

// Marks a widget whose children assistive technologies meet only while they
// show (and the core exposes them): the window, a page, a page's controls.
// A hidden widget is left out of the tree, not merely marked hidden.
void exposeShownChildrenOnly(QWidget& container);

}  // namespace ui::qt
