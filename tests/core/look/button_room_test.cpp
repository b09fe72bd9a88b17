// The room inside a button: a pixel clear of the focus mark, the picture
// within it, a picture above a caption leaving the caption 40% of the height.

#include "core/look/button_room.h"

#include <gtest/gtest.h>

namespace {

// One button and the room expected in it; picture is the side asked for, 0 for none, and side the
// one it gets.
struct RoomCase {
  const char* what;
  int width, height, breadth, picture;
  bool above;
  ui::Rect content;
  int side;
  ui::Rect caption;
};

class ButtonRoomTest : public ::testing::TestWithParam<RoomCase> {};

void expectRect(const ui::Rect& got, const ui::Rect& want, const char* what, const char* which) {
  EXPECT_EQ(got.left, want.left) << what << ": " << which;
  EXPECT_EQ(got.top, want.top) << what << ": " << which;
  EXPECT_EQ(got.width, want.width) << what << ": " << which;
  EXPECT_EQ(got.height, want.height) << what << ": " << which;
}

TEST_P(ButtonRoomTest, InsideTheMarkPictureWithinCaptionBelow) {
  const RoomCase& k = GetParam();
  const ui::ButtonRoom room = ui::buttonRoom(k.width, k.height, k.breadth, k.picture, k.above);
  expectRect(room.content, k.content, k.what, "content");
  EXPECT_EQ(room.pictureSide, k.side) << k.what;
  expectRect(room.caption, k.caption, k.what, "caption");
}

// The margin is the mark's breadth plus 3 on each side: 200 wide with a mark of 3 leaves 200 - 12
// = 188. In the low button 38 of height remain, the picture shrinks from 32 to 22 and the caption
// gets the other 16, from 6 + 22 = 28 down. At 8 by 8 the margins exceed the button, and the sizes
// stop at 0 rather than go negative.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonRoomTest,
    ::testing::Values(
        RoomCase{"a caption alone", 200, 80, 3, 0, false, {6, 6, 188, 68}, 0, {6, 6, 188, 68}},
        RoomCase{"a broader mark at 4K", 600, 240, 10, 0, false, {13, 13, 574, 214}, 0, {13, 13, 574, 214}},
        RoomCase{"a picture behind the caption", 100, 50, 3, 32, false, {6, 6, 88, 38}, 32, {6, 6, 88, 38}},
        RoomCase{
            "a picture above, room for both", 100, 100, 3, 32, true, {6, 6, 88, 88}, 32, {6, 38, 88, 56}},
        RoomCase{
            "a picture above, in a low button", 100, 50, 3, 32, true, {6, 6, 88, 38}, 22, {6, 28, 88, 16}},
        RoomCase{"a picture in a narrow button", 20, 100, 3, 32, false, {6, 6, 8, 88}, 8, {6, 6, 8, 88}},
        RoomCase{"a button smaller than the mark's band", 8, 8, 3, 32, true, {6, 6, 0, 0}, 0, {6, 6, 0, 0}}));

}  // namespace
