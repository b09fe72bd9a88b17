/*
 * Fits a design measured in twips into a pixel rectangle: fit() takes the smaller of the two axis
 * ratios and centres the result, and the other methods multiply by that one factor, so proportions
 * hold.
 */
#include "shells/qt/drawing/design_scale.h"

#include <algorithm>
#include <cmath>

namespace ui::qt {

DesignScale DesignScale::fit(const QRect& client, int designWidth, int designHeight) {
  // An empty client or design gets scale zero, which avoids a division by zero and collapses
  // lengths to 0.
  if (designWidth <= 0 || designHeight <= 0 || client.isEmpty()) return DesignScale({}, client.topLeft());
  const double k = std::min(static_cast<double>(client.width()) / designWidth,
                            static_cast<double>(client.height()) / designHeight);
  const int width = static_cast<int>(std::lround(designWidth * k));
  const int height = static_cast<int>(std::lround(designHeight * k));
  const QPoint origin(client.left() + (client.width() - width) / 2,
                      client.top() + (client.height() - height) / 2);
  return DesignScale(k, origin);
}

int DesignScale::length(int twips) const { return static_cast<int>(std::lround(twips * k_)); }

QPoint DesignScale::point(int x, int y, bool withOrigin) const {
  const QPoint p(length(x), length(y));
  return withOrigin ? p + origin_ : p;
}

QRect DesignScale::rect(const Rect& twips, bool withOrigin) const {
  const QPoint topLeft = point(twips.left, twips.top, withOrigin);
  // Both edges are rounded, not the width, so neighbours sharing an edge leave no gap: at scale
  // 0.5, left 3 and width 5 give edges 2 and 4.
  const QPoint bottomRight = point(twips.left + twips.width, twips.top + twips.height, withOrigin);
  return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

int DesignScale::fontPixels(double points) const {
  return std::max(1, static_cast<int>(std::lround(points * kTwipsPerPoint * k_)));
}

}  // namespace ui::qt
