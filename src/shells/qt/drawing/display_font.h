#pragma once
// The shell's own text (the title strip, the menu bar, the message boxes)
// grows with the display as the screens' designs do, so that at 4K it does
// not stand at desktop size beside digits a hundred pixels high; it is never
// smaller than the desktop's own text.

#include <QFont>

namespace ui::qt {

struct DisplayText {
  int linesPerDisplay;          // the text's height against the display's
  double smallestTimesDesktop;  // the least size, against the desktop's text
  bool bold;
};

inline constexpr DisplayText kTitleText{36, 1.25, true};  // a little larger than the menu bar's
inline constexpr DisplayText kMenuText{48, 1.0, false};
inline constexpr DisplayText kMessageText{44, 1.0, false};

// The desktop's font, sized for a display (or page) of this height.
QFont displayFont(int displayHeight, const DisplayText& text);

}  // namespace ui::qt
