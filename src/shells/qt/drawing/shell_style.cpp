/*
 * Wraps a base style and changes only a few of its answers, passing the rest on to QProxyStyle.
 * Icons are painted in code: the overflow chevrons once into a pixmap, the message signs by an
 * icon engine that repaints for each size. The size overrides start from the base style's result
 * and only enlarge it.
 */
#include "shells/qt/drawing/shell_style.h"

#include <QFontInfo>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace ui::qt {

namespace {

// A double chevron pointing along the bar, drawn at the size asked for.
QIcon overflowIcon(bool horizontal, const QColor& color) {
  constexpr int kSide = 16;
  QPixmap pixmap(kSide, kSide);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The chevrons are drawn pointing right. For a vertical bar a quarter turn makes them point
  // down, and the shift brings them back into the picture: the tip at (7.5, 8) lands on (8, 7.5).
  if (!horizontal) {
    painter.translate(kSide, 0);
    painter.rotate(90);
  }
  for (const double x : {4.0, 9.0}) {
    QPainterPath chevron;
    chevron.moveTo(x, 4);
    chevron.lineTo(x + 3.5, 8);
    chevron.lineTo(x, 12);
    painter.drawPath(chevron);
  }
  painter.end();
  return QIcon(pixmap);
}

// The message boxes' icons, drawn at any size: the desktop's come as small
// pictures, which Qt never enlarges, and a 4K box needs one three times as
// large. A white sign on a blue disc, like the desktop's.
class MessageIconEngine : public QIconEngine {
 public:
  explicit MessageIconEngine(QChar sign) : sign_(sign) {}
  QIconEngine* clone() const override { return new MessageIconEngine(sign_); }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // A new pixmap's contents are undefined, so it is cleared before the disc is painted; the
    // corners outside the disc stay transparent.
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    const int side = std::min(rect.width(), rect.height());
    const double edge = std::max(1.0, side / 32.0);  // the disc's rim, inside the picture
    // The largest centred square, inset by half the rim because the pen straddles the outline. In
    // a 64 by 48 rectangle the side is 48, the square starts 8 from the left, and the rim of 1.5
    // stays inside.
    const QRectF disc = QRectF(rect.left() + (rect.width() - side) / 2.0,
                               rect.top() + (rect.height() - side) / 2.0, side, side)
                            .adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(0x15, 0x4F, 0x9E), edge));
    painter->setBrush(QColor(0x21, 0x6F, 0xD6));
    painter->drawEllipse(disc);
    QFont font = painter->font();
    font.setBold(true);
    // Two thirds of the side, so 32 pixels on a disc of 48; at least 1, since Qt refuses a pixel
    // size of zero.
    font.setPixelSize(std::max(1, side * 2 / 3));
    painter->setFont(font);
    painter->setPen(Qt::white);
    painter->drawText(disc, Qt::AlignCenter, QString(sign_));
    painter->restore();
  }

 private:
  QChar sign_;
};

}  // namespace

ShellStyle::ShellStyle(QStyle* base) : QProxyStyle(base) {}

QIcon ShellStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
    // The colour comes from the option's palette, then the widget's, then the style's standard
    // one, as either pointer may be null.
    const QPalette palette = option ? option->palette : widget ? widget->palette() : standardPalette();
    return overflowIcon(icon == SP_ToolBarHorizontalExtensionButton, palette.color(QPalette::ButtonText));
  }
  // QIcon takes ownership of the engine.
  if (icon == SP_MessageBoxInformation) return QIcon(new MessageIconEngine(QLatin1Char('i')));
  if (icon == SP_MessageBoxQuestion) return QIcon(new MessageIconEngine(QLatin1Char('?')));
  return QProxyStyle::standardIcon(icon, option, widget);
}

QSize ShellStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                   const QWidget* widget) const {
  QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
  // One row height is added to the width, so the extra room grows with the text: a row 30 pixels
  // high becomes 30 pixels wider.
  if (type == CT_MenuItem) result.rwidth() += result.height();
  return result;
}

int ShellStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  const int base = QProxyStyle::pixelMetric(metric, option, widget);
  if (metric != PM_MessageBoxIconSize || !widget) return base;
  // The desktop's icon stands about two and a half lines of its text high.
  constexpr double kIconLines = 2.5;
  // The base size is the lower limit: text of 40 pixels asks for an icon of 100, while small text
  // keeps the base style's size.
  return std::max(base, static_cast<int>(std::lround(QFontInfo(widget->font()).pixelSize() * kIconLines)));
}

int ShellStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const {
  if (hint == SH_MenuBar_AltKeyNavigation) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace ui::qt
