#include "shells/qt/widgets/wrapped_text.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QRect>

namespace ui::qt {

namespace {

constexpr int kSmallestPixels = 6;

bool fits(const QFont& font, const QString& text, const QSize& area) {
  const QRect box = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), area), kWrapFlags, text);
  return box.width() <= area.width() && box.height() <= area.height();
}

// The pixel size at which `text` fits, searched for afresh.
int searchFit(const QFont& font, const QString& text, const QSize& area) {
  QFont fitted = font;
  // Binary search over pixel sizes: the fit is monotonic in the size.
  const int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  int low = kSmallestPixels, high = size - 1;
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
  return best;
}

}  // namespace

QFont fitWrapped(const QFont& font, const QString& text, const QSize& area) {
  if (text.trimmed().isEmpty() || area.isEmpty()) return font;
  // Each new page fits every caption again, to the same sizes as the last
  // time; measuring wrapped text over and over is what costs. A fit is kept
  // by a 64-bit hash of font, area and text rather than by the three spelt
  // out (keys of a hundred characters and more, up to 1024 of them): two fits
  // sharing a hash within a morning is less likely than one in a billion.
  static QHash<size_t, int> fittedSizes;
  constexpr qsizetype kMostKept = 1024;
  const size_t key = qHashMulti(QHashSeed::globalSeed(), font.key(), area.width(), area.height(), text);
  auto found = fittedSizes.constFind(key);
  if (found == fittedSizes.constEnd()) {
    if (fittedSizes.size() >= kMostKept) fittedSizes.clear();
    found = fittedSizes.insert(key, fits(font, text, area) ? 0 : searchFit(font, text, area));
  }
  QFont fitted = font;
  if (*found > 0) fitted.setPixelSize(*found);
  return fitted;
}

}  // namespace ui::qt
