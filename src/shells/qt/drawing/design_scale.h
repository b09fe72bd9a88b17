#pragma once
// The core's design scale in Qt's terms: its pixel rectangles and points as
// QRect and QPoint.

#include <QPoint>
#include <QRect>

#include "core/look/design_scale.h"

namespace ui::qt {

inline QRect toQRect(const Rect& pixels) {
  return QRect(pixels.left, pixels.top, pixels.width, pixels.height);
}
inline QPoint toQPoint(Point pixels) { return QPoint(pixels.x, pixels.y); }
inline Rect fromQRect(const QRect& pixels) {
  return {pixels.left(), pixels.top(), pixels.width(), pixels.height()};
}

}  // namespace ui::qt
