/*
 * Paints a one-line title on the desktop's highlight colour and cuts it with an ellipsis when it
 * is too wide. The constructor fixes palette and font; the size hint and margins derive from that
 * font's height.
 */
#include "ui/qt/title_strip.h"

#include <QApplication>
#include <QPainter>

namespace ui::qt {

namespace {

constexpr double kTitleScale = 1.25;  // a little larger than the menu bar's text

}  // namespace

TitleStrip::TitleStrip(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("titleStrip"));
  // The desktop's colours for an active title, whatever the screen's colour.
  QPalette desktop = QApplication::palette();
  // With every bit set, all colours count as chosen here, so none is inherited from the parent.
  desktop.setResolveMask(~QPalette::ResolveMask(0));
  setPalette(desktop);
  QFont bold = QApplication::font();
  bold.setBold(true);
  // The point size is -1 for a font set in pixels, which is then scaled in pixels.
  if (bold.pointSizeF() > 0)
    bold.setPointSizeF(bold.pointSizeF() * kTitleScale);
  else
    bold.setPixelSize(static_cast<int>(bold.pixelSize() * kTitleScale));
  setFont(bold);
  // Holds because paintEvent fills the whole rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TitleStrip::setTitle(const QString& title) {
  if (title == title_) return;
  title_ = title;
  setAccessibleName(title);
  update();
}

QSize TitleStrip::sizeHint() const {
  const int height = fontMetrics().height();
  // A font height of 20 adds 40 to the text's width and asks for 30 in height.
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
