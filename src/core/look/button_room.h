#pragma once
// The room inside a button, in pixels: the caption and the picture stay a
// pixel clear of the focus mark, so that the mark never covers them at any
// size; a picture above a caption leaves the caption at least 40% of the
// height. Both shells place a button's content by it and fit its caption to
// `caption`.

#include "core/model/control.h"

namespace ui {

inline constexpr int kFocusMarkInset = 2;  // the focus mark is drawn this far inside the edge

struct ButtonRoom {
  Rect content;     // inside the focus mark's band
  int pictureSide;  // the side the picture is drawn at (0: no picture)
  Rect caption;     // what the caption may fill
};

// A button `width` x `height` pixels, its focus mark `focusBreadth` broad,
// with a picture of side `pictureSide` (0: none), drawn above the caption
// when `pictureAbove` (and the caption is not empty), else behind it.
ButtonRoom buttonRoom(int width, int height, int focusBreadth, int pictureSide, bool pictureAbove);

}  // namespace ui
