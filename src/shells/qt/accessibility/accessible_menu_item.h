#pragma once
// A command of a menu bar or of a list, as assistive technologies see it: Qt's
// own view of it, but named by its caption without the blanks around it. In
// the bar, trailing blanks space the commands apart as designed ("Azzera
// conteggio   "); a screen reader must not read them as part of the name.

#include <QAccessibleInterface>

class QAction;

namespace ui::qt {

// For an action shown in a menu bar or a menu; null for any other object.
QAccessibleInterface* accessibleMenuItemFor(QObject* object);

}  // namespace ui::qt
