/*
 * Wrapped text goes through layOut, which breaks it into lines and measures them; draw then places
 * those lines by the alignment flags at each offset. The layout is kept between calls and rebuilt
 * only when the font, the area's size or the text differs, so the painter's font must be set
 * before draw. Text without the wrap flag bypasses the layout and goes straight to the painter.
 */
#include "shells/qt/widgets/laid_out_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRect>
#include <QTextLine>
#include <cmath>

namespace ui::qt {

namespace {

// Line breaks as the painter reads them; a carriage return or a tab is a blank.
QString asLaidOut(QString text) {
  for (QChar& c : text) {
    if (c == u'\r' || c == u'\t')
      c = u' ';
    else if (c == u'\n')
      c = QChar::LineSeparator;
  }
  return text;
}

}  // namespace

void LaidOutText::layOut(const QFont& font, const QSize& area, const QString& text) {
  if (laidOut_ && font == font_ && area == area_ && text == text_) return;
  font_ = font;
  area_ = area;
  text_ = text;
  laidOut_ = true;
  const QString shown = asLaidOut(text);
  layout_.clearLayout();
  layout_.setText(shown);
  layout_.setFont(font);
  layout_.setCacheEnabled(true);
  QTextOption option;
  option.setAlignment(Qt::AlignLeft);  // each line is placed below, as the painter does
  option.setWrapMode(QTextOption::WordWrap);
  layout_.setTextOption(option);
  width_ = 0;
  height_ = 0;
  if (shown.isEmpty()) return;
  const qreal lineWidth = std::max<qreal>(0, area.width());
  const qreal leading = QFontMetricsF(font).leading();
  // Whole-pixel line positions, each line's height without its leading, and
  // no lines past the bottom of the area: the painter's own measures.
  qreal height = -leading;
  layout_.beginLayout();
  for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
    line.setLineWidth(lineWidth);
    height = std::ceil(height + leading);
    line.setPosition(QPointF(0, height));
    height += line.ascent() + line.descent();
    width_ = std::max(width_, line.naturalTextWidth());
    // The line that reaches the bottom is still kept, so the height can exceed the area's; draw
    // clips the excess.
    if (height >= area.height()) break;
  }
  layout_.endLayout();
  height_ = height;
}

void LaidOutText::draw(QPainter& painter, const QRect& area, int flags, const QString& text) {
  const QPoint none(0, 0);
  draw(painter, area, flags, text, &none, 1);
}

void LaidOutText::draw(QPainter& painter, const QRect& area, int flags, const QString& text,
                       const QPoint* offsets, int count) {
  if (!(flags & Qt::TextWordWrap)) {
    // One line, cheap to lay out: the painter's own way.
    for (int k = 0; k < count; ++k) painter.drawText(area.translated(offsets[k]), flags, text);
    return;
  }
  layOut(painter.font(), area.size(), text);
  if (layout_.lineCount() == 0) return;
  const QRectF r(area);
  qreal top = 0, left = 0;
  if (flags & Qt::AlignBottom)
    top = r.height() - height_;
  else if (flags & Qt::AlignVCenter)
    top = (r.height() - height_) / 2;
  if (flags & Qt::AlignRight)
    left = r.width() - width_;
  else if (flags & Qt::AlignHCenter)
    left = (r.width() - width_) / 2;
  for (int k = 0; k < count; ++k) {
    const QRectF box = r.translated(offsets[k]);
    // Clipping is set only when the text block sticks out of the box; top and left are negative
    // when the text is larger than the area.
    const bool clip = !box.contains(QRectF(box.x() + left, box.y() + top, width_, height_));
    if (clip) {
      painter.save();
      painter.setClipRect(box, Qt::IntersectClip);
    }
    for (int i = 0; i < layout_.lineCount(); ++i) {
      const QTextLine line = layout_.lineAt(i);
      // Each line is aligned by its own advance, while left serves the clip test alone:
      // right-aligned in a box 100 wide, a line of 60 starts at 40 even if the widest is 80.
      qreal x = 0;
      if (flags & Qt::AlignRight)
        x = box.width() - line.horizontalAdvance();
      else if (flags & Qt::AlignHCenter)
        x = (box.width() - line.horizontalAdvance()) / 2;
      line.draw(&painter, QPointF(box.x() + x, box.y() + top));
    }
    if (clip) painter.restore();
  }
}

}  // namespace ui::qt
