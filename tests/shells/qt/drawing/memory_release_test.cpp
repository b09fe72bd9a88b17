// A long day does not grow the heap without bound: the glyphs Qt's font
// engines keep are dropped once they have grown by a few megabytes, and the
// style's drawings leave nothing behind.

#include "shells/qt/drawing/memory_release.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

double megabytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1 << 20);
#else
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
#endif
}

// Text in many sizes and slants, as a day of screens at several window sizes
// draws it: each size is an engine of its own, keeping every glyph it drew
// (Qt keeps glyphs up to 64 pixels, and a set of them for each slant).
void drawManySizes() {
  QImage page(800, 800, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&page);
  const QString text =
      QStringLiteral("abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789 àèéìòù");
  for (int pixels = 8; pixels <= 64; pixels += 2) {
    QFont font;
    font.setPixelSize(pixels);
    painter.setFont(font);
    for (int degrees = 0; degrees < 40; degrees += 5) {
      painter.resetTransform();
      painter.translate(400, 400);
      painter.rotate(degrees);
      painter.drawText(QPoint(-380, 0), text);
    }
  }
}

TEST(MemoryRelease, GlyphsThatHaveGrownBeyondTheBoundAreGivenBack) {
  ui::qt::releaseClosedPageMemory();
  const double before = megabytesInUse();
  drawManySizes();
  const double grown = megabytesInUse();
  ASSERT_GT(grown - before, 4.5) << "the drawing should keep more glyphs than the bound";
  ui::qt::releaseClosedPageMemory();
  const double after = megabytesInUse();
  EXPECT_LT(after - before, (grown - before) / 2)
      << before << " MB, then " << grown << " MB, then " << after << " MB";
}

// Bevels of as many sizes as a day of pages at several window sizes asks
// for, each page's drawings released as it closes: what the style leaves
// behind stays far below one name per bevel.
TEST(MemoryRelease, TheStylesDrawingsLeaveNothingBehind) {
  const ui::qt::ClosedPageRelease policy;
  const std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Fusion")));
  ASSERT_NE(style, nullptr);
  QImage page(400, 100, QImage::Format_ARGB32_Premultiplied);
  auto drawBevels = [&](int from, int count) {
    QPainter painter(&page);
    QStyleOptionButton button;
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    for (int width = from; width < from + count; ++width) {
      button.rect = QRect(0, 0, 20 + width % 380, 20 + width / 380);
      style->drawControl(QStyle::CE_PushButtonBevel, &button, &painter);
    }
  };
  drawBevels(0, 100);  // the style's own first-use set-up
  ui::qt::releaseClosedPageMemory();
  const double before = megabytesInUse();
  constexpr int kBevels = 4000;
  for (int from = 100; from < 100 + kBevels; from += 200) {
    drawBevels(from, 200);
    ui::qt::releaseClosedPageMemory();
  }
  const double kept = megabytesInUse() - before;
  EXPECT_LT(kept, kBevels * 100.0 / (1 << 20)) << kept << " MB kept after " << kBevels << " bevels";
}

}  // namespace
