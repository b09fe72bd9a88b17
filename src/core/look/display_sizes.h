#pragma once
// Sizes that follow the display rather than a screen's design: the breadth of
// the focus mark, and the shell's own text (the title strip, the menu bar, the
// message boxes), which grows with the display as the designs do, so that at
// 4K it does not stand at desktop size beside digits a hundred pixels high.

namespace ui {

// How broad the focus mark of a control is, in pixels: one breadth for the
// whole display, about a two-hundredth of the window's height, narrower only
// on a control too small to keep room inside it.
int focusBreadth(int windowHeight, int controlWidth, int controlHeight);

struct DisplayText {
  int linesPerDisplay;          // the text's height against the display's
  double smallestTimesDesktop;  // the least size, against the desktop's text
  bool bold;
};

inline constexpr DisplayText kTitleText{36, 1.25, true};  // a little larger than the menu bar's
inline constexpr DisplayText kMenuText{48, 1.0, false};
inline constexpr DisplayText kMessageText{44, 1.0, false};

// The pixel size of the shell's text on a display (or page) of this size,
// never smaller than the desktop's text (`desktopPixels`) allows. It grows
// with the height, but on a page turned upright (a tablet held tall) only as
// far as a landscape page of the same width would let it, since there the
// designs are drawn to the width and the bands must keep to it too.
int displayTextPixels(int displayWidth, int displayHeight, int desktopPixels, const DisplayText& text);

}  // namespace ui
