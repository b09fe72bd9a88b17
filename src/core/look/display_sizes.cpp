/*
 * Derives the focus mark and the shell's text from the display, each with a lower limit.
 */
#include "core/look/display_sizes.h"

#include <algorithm>
#include <cmath>

namespace ui {

int focusBreadth(int windowHeight, int controlWidth, int controlHeight) {
  constexpr int kDisplayParts = 200, kLeast = 3, kShortSideParts = 10;
  const int display = windowHeight / kDisplayParts;
  const int roomy = std::min(controlWidth, controlHeight) / kShortSideParts;
  // The inner max keeps the upper bound from falling below kLeast, which std::clamp requires: a
  // 20-pixel side gives 2, raised to 3.
  return std::clamp(display, kLeast, std::max(kLeast, roomy));
}

int displayTextPixels(int displayWidth, int displayHeight, int desktopPixels, const DisplayText& text) {
  // The height of a 4:3 landscape page as wide as this one: the designs' shape.
  constexpr int kLandscapeWidth = 4, kLandscapeHeight = 3;
  // On 1080 x 1920 this is 810, so kMenuText gets 810 / 48 = 16 unless the desktop minimum is
  // larger.
  const int landscape = displayWidth / kLandscapeWidth * kLandscapeHeight;
  const int smallest = static_cast<int>(std::lround(desktopPixels * text.smallestTimesDesktop));
  return std::max(smallest, std::min(displayHeight, landscape) / text.linesPerDisplay);
}

}  // namespace ui
