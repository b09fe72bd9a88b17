#pragma once
// The shell's own text (the title strip, the menu bar, the message boxes) in
// the desktop's font, at the size the core gives it for the display.

#include <QFont>
#include <QSize>

#include "core/look/display_sizes.h"

namespace ui::qt {

// The desktop's font, sized for a display (or page) of this size.
QFont displayFont(const QSize& display, const DisplayText& text);

}  // namespace ui::qt
