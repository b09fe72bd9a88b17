/*
 * Shrinks a font until the wrapped text fits an area. Blank text, an empty area or a font that
 * already fits gives the font back unchanged.
 */
#include "ui/qt/wrapped_text.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QRect>

namespace ui::qt {

namespace {

constexpr int kSmallestPixels = 6;

bool fits(const QFont& font, const QString& text, const QSize& area) {
  const QRect box = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), area), kWrapFlags, text);
  return box.width() <= area.width() && box.height() <= area.height();
}

}  // namespace

QFont fitWrapped(const QFont& font, const QString& text, const QSize& area) {
  QFont fitted = font;
  if (text.trimmed().isEmpty() || area.isEmpty() || fits(font, text, area)) return fitted;
  // Binary search over pixel sizes: the fit is monotonic in the size.
  const int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  // The full size has just failed, so the search starts one below it: for 12 the range is 6 to 11
  // and 8 is tried first.
  int low = kSmallestPixels, high = size - 1;
  // Stands when no size fits, so the text may still overflow.
  int best = kSmallestPixels;
  while (low <= high) {
    const int middle = (low + high) / 2;
    fitted.setPixelSize(middle);
    if (fits(fitted, text, area)) {
      best = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  fitted.setPixelSize(best);
  return fitted;
}

}  // namespace ui::qt
