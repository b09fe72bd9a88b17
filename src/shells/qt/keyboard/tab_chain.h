#pragma once
// The chain Tab follows on a page: the widgets that take the keyboard focus,
// first those the screen places in the chain itself, then in reading order.

#include <QWidget>
#include <vector>

#include "core/model/screen.h"
#include "shells/qt/widgets/control_items.h"

namespace ui::qt {

// Every widget that can take the focus, shown or not: the toolkit's chain.
std::vector<QWidget*> tabChain(const std::vector<Control>& controls, const ControlItems& items);

// Where Tab goes now: the controls that can act, one stop for each place (of
// controls piled on one place only the one on top, which the child sees), and
// only those inside a frame that covers the others while it shows.
std::vector<QWidget*> tabStops(const Screen& screen, const ControlItems& items);

}  // namespace ui::qt
