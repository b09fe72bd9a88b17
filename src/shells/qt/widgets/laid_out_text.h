#pragma once
// Text in a rectangle exactly as QPainter::drawText(rect, flags, text) puts
// it there, laid out once and drawn again at every paint. A screen repaints
// its buttons whenever its colour changes, and laying a dozen wrapped
// captions out afresh each time took as long as drawing them; an outlined
// caption is drawn nine times from one layout.

#include <QFont>
#include <QSize>
#include <QString>
#include <QTextLayout>

class QPainter;
class QRect;

namespace ui::qt {

class LaidOutText {
 public:
  // Draws `text` in the painter's font and pen inside `area`, aligned and
  // wrapped by `flags` (Qt::Alignment and Qt::TextWordWrap), clipped to
  // `area` when it does not fit. Text on one line is simply drawn.
  void draw(QPainter& painter, const QRect& area, int flags, const QString& text);
  // The same at each offset in turn, all from one layout.
  void draw(QPainter& painter, const QRect& area, int flags, const QString& text, const QPoint* offsets,
            int count);

 private:
  // The lines depend on font, area and text; alignment is applied as they are drawn.
  void layOut(const QFont& font, const QSize& area, const QString& text);

  QTextLayout layout_;
  QFont font_;
  QSize area_;
  QString text_;  // as given, before line breaks are read
  qreal width_ = 0, height_ = 0;
  bool laidOut_ = false;
};

}  // namespace ui::qt
