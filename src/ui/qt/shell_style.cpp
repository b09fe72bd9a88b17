/*
 * Adjusts a few answers of the base style and leaves the rest to QProxyStyle. Each override picks
 * out its own case: tool bar overflow icons are drawn here in the palette's button text colour,
 * menu items get extra width, message box icons grow with the widget's font, and the menu bar's
 * Alt key navigation is turned off.
 */
#include "ui/qt/shell_style.h"

#include <QFontInfo>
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
  if (!horizontal) {
    // Turning by 90 degrees alone would put the drawing left of the pixmap; the shift brings it
    // back. The first chevron's tip at (7.5, 8) lands at (8, 7.5) and points down.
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

}  // namespace

ShellStyle::ShellStyle(QStyle* base) : QProxyStyle(base) {}

QIcon ShellStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
    // Either pointer may be null, so the palette falls back from the option to the widget to the
    // style's own.
    const QPalette palette = option ? option->palette : widget ? widget->palette() : standardPalette();
    return overflowIcon(icon == SP_ToolBarHorizontalExtensionButton, palette.color(QPalette::ButtonText));
  }
  return QProxyStyle::standardIcon(icon, option, widget);
}

QSize ShellStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                   const QWidget* widget) const {
  QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
  // An item of 100 by 24 becomes 124 wide.
  if (type == CT_MenuItem) result.rwidth() += result.height();
  return result;
}

int ShellStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  const int base = QProxyStyle::pixelMetric(metric, option, widget);
  if (metric != PM_MessageBoxIconSize || !widget) return base;
  // The desktop's icon stands about two and a half lines of its text high.
  constexpr double kIconLines = 2.5;
  // A 16 pixel font gives 40, so a base of 32 grows and one of 48 stays.
  return std::max(base, static_cast<int>(std::lround(QFontInfo(widget->font()).pixelSize() * kIconLines)));
}

int ShellStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const {
  if (hint == SH_MenuBar_AltKeyNavigation) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace ui::qt
