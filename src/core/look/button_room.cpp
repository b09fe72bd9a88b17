/*
 * Shrinks a button by its focus mark, then shares what is left between picture and caption.
 */
#include "core/look/button_room.h"

#include <algorithm>

namespace ui {

ButtonRoom buttonRoom(int width, int height, int focusBreadth, int pictureSide, bool pictureAbove) {
  // For 100 x 60, breadth 3 and a picture of 50 above: inset 6, content 88 x 48, picture 28,
  // caption 20 high from 34.
  const int inset = kFocusMarkInset + focusBreadth + 1;
  ButtonRoom room;
  room.content = Rect{inset, inset, std::max(0, width - 2 * inset), std::max(0, height - 2 * inset)};
  const int limit = pictureAbove ? room.content.height * 6 / 10 : room.content.height;
  room.pictureSide = std::max(0, std::min({pictureSide, room.content.width, limit}));
  room.caption = room.content;
  if (pictureAbove) {
    room.caption.top += room.pictureSide;
    room.caption.height -= room.pictureSide;
  }
  return room;
}

}  // namespace ui
