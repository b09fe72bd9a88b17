#pragma once
// A message box that shows itself as a box: a frame of its own and its title
// on a strip across its top, as the pages draw theirs. A plain X server (a
// kiosk, a classroom machine without a desktop) decorates no window, and a box
// without a frame blended into the page with its title nowhere. The box draws
// both itself and asks for no decoration, so it looks the same with or without
// a window manager, and the title never shows twice.

class QMessageBox;

namespace ui::qt {

// Call once the box has its title and font, before it is shown.
void frameMessageBox(QMessageBox& box);

}  // namespace ui::qt
