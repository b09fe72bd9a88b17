#pragma once
// The one factor that maps a screen's design (in twips) onto the pixels of
// its window: uniform, aspect kept, the design centred in the client area.

#include "core/model/control.h"

namespace ui {

inline constexpr int kTwipsPerPixel = 15;  // at 96 dots per inch
inline constexpr int kTwipsPerPoint = 20;

// A point in pixels.
struct Point {
  int x = 0;
  int y = 0;

  bool operator==(const Point&) const = default;
};

class DesignScale {
 public:
  DesignScale() = default;
  DesignScale(double pixelsPerTwip, Point origin) : k_(pixelsPerTwip), origin_(origin) {}

  // The largest scale at which a design of width x height twips fits `client`
  // (in pixels).
  static DesignScale fit(const Rect& client, int designWidth, int designHeight);

  double pixelsPerTwip() const { return k_; }
  // How many pixels of the window stand for one pixel of the design.
  double pixelsPerDesignPixel() const { return k_ * kTwipsPerPixel; }
  Point origin() const { return origin_; }

  int length(int twips) const;
  // A rectangle in twips, in pixels from the design's origin (`withOrigin`)
  // or from the top-left of the holding frame. Edges are rounded, not sizes,
  // so that neighbouring controls never overlap or leave gaps.
  Rect rect(const Rect& twips, bool withOrigin) const;
  Point point(int x, int y, bool withOrigin) const;
  // The pixel size of a font of so many points.
  int fontPixels(double points) const;
  // The width in pixels of a line the design draws so many pixels wide.
  int linePixels(int designPixels) const;

  bool operator==(const DesignScale&) const = default;

 private:
  double k_ = 1.0 / kTwipsPerPixel;
  Point origin_;
};

}  // namespace ui
