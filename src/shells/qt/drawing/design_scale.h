#pragma once
// The one factor that maps a screen's design (in twips) onto its window:
// uniform, aspect kept, the design centred in the client area.

#include <QPoint>
#include <QRect>
#include <QSize>

#include "core/model/control.h"

namespace ui::qt {

inline constexpr int kTwipsPerPixel = 15;  // at 96 dots per inch
inline constexpr int kTwipsPerPoint = 20;

class DesignScale {
 public:
  DesignScale() = default;
  DesignScale(double pixelsPerTwip, QPoint origin) : k_(pixelsPerTwip), origin_(origin) {}

  // The largest scale at which a design of width x height twips fits `client`.
  static DesignScale fit(const QRect& client, int designWidth, int designHeight);

  double pixelsPerTwip() const { return k_; }
  QPoint origin() const { return origin_; }

  int length(int twips) const;
  // A rectangle in twips, in pixels from the design's origin (`withOrigin`)
  // or from the top-left of the holding frame. Edges are rounded, not sizes,
  // so that neighbouring controls never overlap or leave gaps.
  QRect rect(const Rect& twips, bool withOrigin) const;
  QPoint point(int x, int y, bool withOrigin) const;
  // The pixel size of a font of so many points.
  int fontPixels(double points) const;

  bool operator==(const DesignScale&) const = default;

 private:
  double k_ = 1.0 / kTwipsPerPixel;
  QPoint origin_;
};

}  // namespace ui::qt
