/*
 * Converts design twips to window pixels: fit picks the scale and the centring origin, and the
 * other methods apply them, rounding to whole pixels.
 */
#include "core/look/design_scale.h"

#include <algorithm>
#include <cmath>

namespace ui {

DesignScale DesignScale::fit(const Rect& client, int designWidth, int designHeight) {
  const Point corner{client.left, client.top};
  // Nothing to divide by or draw on: at scale 0 lengths become 0, while fonts and lines keep their
  // minimum of 1.
  if (designWidth <= 0 || designHeight <= 0 || client.width <= 0 || client.height <= 0)
    return DesignScale(0.0, corner);
  // A 9600 x 9600 design in 800 x 600 gets 0.0625, so it is 600 wide and starts 100 from the left.
  const double k = std::min(static_cast<double>(client.width) / designWidth,
                            static_cast<double>(client.height) / designHeight);
  const int width = static_cast<int>(std::lround(designWidth * k));
  const int height = static_cast<int>(std::lround(designHeight * k));
  return DesignScale(k,
                     {client.left + (client.width - width) / 2, client.top + (client.height - height) / 2});
}

int DesignScale::length(int twips) const { return static_cast<int>(std::lround(twips * k_)); }

Point DesignScale::point(int x, int y, bool withOrigin) const {
  const Point p{length(x), length(y)};
  return withOrigin ? Point{p.x + origin_.x, p.y + origin_.y} : p;
}

// At scale 0.1, neighbours spanning 0 to 14 and 14 to 28 become 0 to 1 and 1 to 3, sharing an
// edge.
Rect DesignScale::rect(const Rect& twips, bool withOrigin) const {
  const Point topLeft = point(twips.left, twips.top, withOrigin);
  const Point bottomRight = point(twips.left + twips.width, twips.top + twips.height, withOrigin);
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

int DesignScale::fontPixels(double points) const {
  return std::max(1, static_cast<int>(std::lround(points * kTwipsPerPoint * k_)));
}

int DesignScale::linePixels(int designPixels) const {
  return std::max(1, static_cast<int>(std::lround(designPixels * k_ * kTwipsPerPixel)));
}

}  // namespace ui
