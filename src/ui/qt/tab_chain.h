#pragma once
// The chain Tab follows on a page: the widgets that take the keyboard focus,
// in reading order.

#include <QWidget>
#include <vector>

#include "ui/qt/control_items.h"

namespace ui::qt {

std::vector<QWidget*> tabChain(const std::vector<Control>& controls, const ControlItems& items);

}  // namespace ui::qt
