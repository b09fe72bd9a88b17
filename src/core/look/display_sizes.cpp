#include "core/look/display_sizes.h"

#include <algorithm>
#include <cmath>

namespace ui {

int focusBreadth(int windowHeight, int controlWidth, int controlHeight) {
  constexpr int kDisplayParts = 200, kLeast = 3, kShortSideParts = 10;
  const int display = windowHeight / kDisplayParts;
  const int roomy = std::min(controlWidth, controlHeight) / kShortSideParts;
  return std::clamp(display, kLeast, std::max(kLeast, roomy));
}

int displayTextPixels(int displayHeight, int desktopPixels, const DisplayText& text) {
  const int smallest = static_cast<int>(std::lround(desktopPixels * text.smallestTimesDesktop));
  return std::max(smallest, displayHeight / text.linesPerDisplay);
}

}  // namespace ui
