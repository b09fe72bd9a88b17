#include "shells/qt/drawing/button_bevel.h"

#include <QCache>
#include <QPainter>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cstring>

namespace ui::qt {

namespace {

// The bevel's edge: outline and inner light line.
constexpr QMargins kBevelEdge(2, 3, 3, 2);
// How far in from each end the style's bevel differs from its middle: the
// rounded corners and the ends of its lines.
constexpr int kEnd = 8;
constexpr int kStripWidth = 2 * kEnd + 1;
// Room for the strips of the screens in use, a few kilobytes each; past
// this the least used go.
constexpr qint64 kStripBytes = 256 * 1024;

QCache<QString, QImage>& strips() {
  static QCache<QString, QImage> kept(kStripBytes);
  return kept;
}

QString stripKey(const QStyleOptionButton& option, int height, qreal ratio, const QColor& face) {
  return QStringLiteral("%1@%2-%3-%4-%5-%6-%7-%8")
      .arg(height)
      .arg(ratio)
      .arg(static_cast<int>(option.state))
      .arg(static_cast<int>(option.features))
      .arg(option.palette.color(QPalette::Button).rgba())
      .arg(option.palette.color(QPalette::Window).rgba())
      .arg(option.palette.color(QPalette::Highlight).rgba())
      .arg(face.isValid() ? face.rgba() : 0u);
}

QImage drawStrip(const QWidget& button, const QStyleOptionButton& option, int height, qreal ratio,
                 const QColor& face) {
  const QSize size(kStripWidth, height);
  QImage strip(size * ratio, QImage::Format_ARGB32_Premultiplied);
  strip.setDevicePixelRatio(ratio);
  strip.fill(Qt::transparent);
  QStyleOptionButton narrow = option;
  narrow.rect = QRect(QPoint(0, 0), size);
  QPainter painter(&strip);
  button.style()->drawControl(QStyle::CE_PushButtonBevel, &narrow, &painter, &button);
  // The style lightens a face into a gradient; a face colour of the button's
  // own is the colour of the pieces it adds, and shows as it is (a shade
  // darker while pressed, so that the press is seen).
  if (face.isValid())
    painter.fillRect(narrow.rect.marginsRemoved(kBevelEdge),
                     option.state.testFlag(QStyle::State_Sunken) ? face.darker(115) : face);
  painter.end();
  return strip;
}

// Each row: the strip's left end, its middle pixel repeated, its right end.
QImage widen(const QImage& strip, int width) {
  const int rows = strip.height();
  const int end = std::min(strip.width() / 2, width / 2);
  QImage bevel(width, rows, QImage::Format_ARGB32_Premultiplied);
  bevel.setDevicePixelRatio(strip.devicePixelRatio());
  const int middle = strip.width() / 2;
  for (int y = 0; y < rows; ++y) {
    const auto* from = reinterpret_cast<const quint32*>(strip.constScanLine(y));
    auto* to = reinterpret_cast<quint32*>(bevel.scanLine(y));
    std::memcpy(to, from, sizeof(quint32) * end);
    std::fill(to + end, to + width - end, from[middle]);
    std::memcpy(to + width - end, from + strip.width() - end, sizeof(quint32) * end);
  }
  return bevel;
}

}  // namespace

QImage buttonBevel(const QWidget& button, const QStyleOptionButton& option, const QColor& face) {
  const qreal ratio = button.devicePixelRatioF();
  const int height = option.rect.height();
  const QString key = stripKey(option, height, ratio, face);
  const int width = qRound(option.rect.width() * ratio);
  if (const QImage* strip = strips().object(key)) return widen(*strip, width);
  const QImage drawn = drawStrip(button, option, height, ratio, face);
  strips().insert(key, new QImage(drawn), drawn.sizeInBytes());
  return widen(drawn, width);
}

QString bevelKey(const QWidget& button, const QStyleOptionButton& option, const QColor& face) {
  return QString::number(option.rect.width()) + QLatin1Char('x') +
         stripKey(option, option.rect.height(), button.devicePixelRatioF(), face);
}

BevelStripsKept bevelStripsKept() { return {static_cast<int>(strips().count()), strips().totalCost()}; }

}  // namespace ui::qt
