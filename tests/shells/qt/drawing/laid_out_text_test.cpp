// Text laid out once is drawn, pixel for pixel, as the painter draws it from
// scratch: wrapped, aligned every way, clipped when it does not fit, at the
// offsets of an outline, and laid out again when the text, font or area
// changes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>

#include "shells/qt/widgets/laid_out_text.h"

namespace {

// Draws the same text twice on equal canvases, once with QPainter::drawText as the reference and
// once through LaidOutText, and demands identical images. The tests share the canvas, the font
// helper and the table of cases; the first runs the whole table, the others start from its first
// entry. One LaidOutText is deliberately reused across differing draws, so a layout wrongly kept
// from an earlier draw shows up as a pixel difference.
constexpr QSize kCanvas(360, 240);

// Both images of a pair must start from this same opaque fill, because antialiased glyph edges
// blend with what lies beneath them.
QImage blank() {
  QImage image(kCanvas, QImage::Format_RGB32);
  image.fill(QColor(255, 0, 255));
  return image;
}

// Sized in pixels rather than points, so the size does not vary with the resolution of the paint
// device.
QFont pixels(int size) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(size);
  return font;
}

struct TextCase {
  QString text;
  QRect area;
  int flags;
  int pixelSize;
};

// Every area lies inside the canvas, so text is cut off by its area and not by the image edge.
// Seven words at 24 pixels cannot fit 90 by 40, which exercises the clipping; the " 7" case is the
// one without word wrap.
const TextCase kCases[] = {
    {QStringLiteral("dalle unità al numero in lettere (fino a 9)"),
     {20, 20, 200, 90},
     Qt::AlignCenter | Qt::TextWordWrap,
     22},
    {QStringLiteral("attende la pressione del bottone per proseguire"),
     {7, 13, 251, 170},
     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
     31},
    {QStringLiteral("componi il  10"),
     {0, 0, 333, 41},
     Qt::AlignRight | Qt::AlignBottom | Qt::TextWordWrap,
     27},
    {QStringLiteral("una riga\npoi un'altra"),
     {10, 10, 300, 200},
     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
     25},
    {QStringLiteral("troppe parole per una casella così piccola"),
     {30, 30, 90, 40},
     Qt::AlignCenter | Qt::TextWordWrap,
     24},
    {QStringLiteral("parolalunghissimasenzaspazi"), {5, 50, 120, 60}, Qt::AlignCenter | Qt::TextWordWrap, 20},
    {QStringLiteral(" 7"), {40, 40, 80, 50}, Qt::AlignRight | Qt::AlignVCenter, 30},
    {QString(), {40, 40, 80, 50}, Qt::AlignCenter | Qt::TextWordWrap, 30},
};

TEST(LaidOutText, DrawsAsThePainterDoes) {
  ui::qt::LaidOutText laidOut;  // one for all: each case lays it out anew
  for (const TextCase& c : kCases) {
    QImage expected = blank(), drawn = blank();
    for (QImage* image : {&expected, &drawn}) {
      // Lives for one pass of the loop, so painting on both images has ended before they are
      // compared.
      QPainter painter(image);
      painter.setFont(pixels(c.pixelSize));
      painter.setPen(Qt::black);
      if (image == &expected)
        painter.drawText(c.area, c.flags, c.text);
      else
        laidOut.draw(painter, c.area, c.flags, c.text);
    }
    EXPECT_EQ(drawn, expected) << c.text.toStdString();
  }
}

TEST(LaidOutText, DrawsAnOutlineFromOneLayout) {
  const TextCase& c = kCases[0];
  const QPoint around[] = {{-2, -2}, {0, 2}, {2, 0}};
  QImage expected = blank(), drawn = blank();
  {
    QPainter painter(&expected);
    painter.setFont(pixels(c.pixelSize));
    for (const QPoint& offset : around) painter.drawText(c.area.translated(offset), c.flags, c.text);
  }
  {
    QPainter painter(&drawn);
    painter.setFont(pixels(c.pixelSize));
    ui::qt::LaidOutText laidOut;
    // The last argument is the number of offsets and must match the length of `around`.
    laidOut.draw(painter, c.area, c.flags, c.text, around, 3);
  }
  EXPECT_EQ(drawn, expected);
}

TEST(LaidOutText, FollowsAChangeOfTextFontOrArea) {
  ui::qt::LaidOutText laidOut;
  const TextCase& c = kCases[0];
  // Each entry departs from the base case in one respect: the text, the size (22 to 28), the width
  // (200 to 140) or the alignment.
  const TextCase changes[] = {
      {QStringLiteral("scrivi il numero in cifre"), c.area, c.flags, c.pixelSize},
      {c.text, c.area, c.flags, c.pixelSize + 6},
      {c.text, c.area.adjusted(0, 0, -60, 0), c.flags, c.pixelSize},
      {c.text, c.area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, c.pixelSize},
  };
  for (const TextCase& change : changes) {
    // Never compared: drawing the base case here puts its layout back into `laidOut`, so each
    // change is measured from the base and not from the previous change.
    QImage first = blank();
    {
      QPainter painter(&first);
      painter.setFont(pixels(c.pixelSize));
      laidOut.draw(painter, c.area, c.flags, c.text);
    }
    QImage expected = blank(), drawn = blank();
    QPainter reference(&expected);
    reference.setFont(pixels(change.pixelSize));
    reference.drawText(change.area, change.flags, change.text);
    QPainter painter(&drawn);
    painter.setFont(pixels(change.pixelSize));
    laidOut.draw(painter, change.area, change.flags, change.text);
    // Both painters are still in scope here, so they are ended by hand before their images are
    // read.
    reference.end();
    painter.end();
    EXPECT_EQ(drawn, expected) << change.text.toStdString() << " " << change.pixelSize;
  }
}

}  // namespace
