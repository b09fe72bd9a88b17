/*
 * Paints a title as one line on a band in the desktop's highlight colours. The font is the common
 * measure: fitToPage sets it, and sizeHint and paintEvent take the margins from its height. A
 * title too long is cut with an ellipsis only as it is painted; title_ keeps the whole text.
 */
#include "shells/qt/window/title_strip.h"

#include <QApplication>
#include <QPainter>

#include "shells/qt/drawing/display_font.h"

namespace ui::qt {

TitleStrip::TitleStrip(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("titleStrip"));
  // The desktop's colours for an active title, whatever the screen's colour.
  QPalette desktop = QApplication::palette();
  // Marks every colour as set here, so that none is inherited from the parent's palette.
  desktop.setResolveMask(~QPalette::ResolveMask(0));
  setPalette(desktop);
  setFont(displayFont({}, kTitleText));
  // Qt then erases nothing beforehand, so paintEvent must fill the whole rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TitleStrip::fitToPage(const QSize& page) {
  const QFont sized = displayFont(page, kTitleText);
  if (font().pixelSize() != sized.pixelSize()) setFont(sized);
}

void TitleStrip::setTitle(const QString& title) {
  if (title == title_) return;
  title_ = title;
  setAccessibleName(title.trimmed());  // a design's trailing blank is no part of the name
  update();
}

QSize TitleStrip::sizeHint() const {
  const int height = fontMetrics().height();
  // A font 20 pixels high gives a band 30 high and 40 wider than the text, of which paintEvent
  // uses 10 on each side.
  return {fontMetrics().horizontalAdvance(title_) + 2 * height, height * 3 / 2};
}

void TitleStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
  painter.setPen(palette().color(QPalette::Active, QPalette::HighlightedText));
  const int margin = fontMetrics().height() / 2;
  const QRect text = rect().adjusted(margin, 0, -margin, 0);
  painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   fontMetrics().elidedText(title_, Qt::ElideRight, text.width()));
}

}  // namespace ui::qt
