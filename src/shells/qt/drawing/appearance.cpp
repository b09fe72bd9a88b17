/*
 * Translates the model's colours, fonts and control ids into Qt values, and Qt colours back. A
 * model colour is packed as 0xRRGGBB, and an empty one becomes either a desktop colour or an
 * invalid QColor, depending on the function called.
 */
#include "shells/qt/drawing/appearance.h"

#include <QApplication>

namespace ui::qt {

QColor toQColor(Color color) {
  // Red is the highest byte: 0xFF8000 gives 255, 128, 0.
  return QColor(static_cast<int>((color >> 16) & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>(color & 0xFF));
}

QColor systemColor(SystemColor color) {
  const QPalette palette = QApplication::palette();
  switch (color) {
    case SystemColor::WindowText:
      return palette.color(QPalette::Active, QPalette::WindowText);
    case SystemColor::ButtonFace:
      return palette.color(QPalette::Active, QPalette::Button);
  }
  return Qt::black;
}

QColor colorOr(const std::optional<Color>& color, SystemColor fallback) {
  return color ? toQColor(*color) : systemColor(fallback);
}

// rgb() puts alpha in the top byte, so 0xFF3366CC is masked to 0x3366CC.
Color fromQColor(const QColor& color) { return static_cast<Color>(color.rgb()) & 0xFFFFFF; }

QColor toQColor(const std::optional<Color>& color) { return color ? toQColor(*color) : QColor(); }

void setActiveColor(QPalette& palette, QPalette::ColorRole role, const QColor& color) {
  palette.setColor(QPalette::Active, role, color);
  palette.setColor(QPalette::Inactive, role, color);
}

void setEveryColor(QPalette& palette, QPalette::ColorRole role, const QColor& color) {
  // Without a colour group, setColor writes the active, inactive and disabled groups alike.
  palette.setColor(role, color);
}

QFont toQFont(const Font& font, int pixelSize) {
  QFont result;
  if (font.family == "Arial") {
    result.setFamily(QStringLiteral("Liberation Sans"));
  } else if (font.family == "MS Sans Serif") {
    result.setFamily(QStringLiteral("Sans Serif"));
    result.setStyleHint(QFont::SansSerif);
  } else {
    result.setFamily(toQString(font.family));
  }
  // Qt refuses a pixel size of zero or less, so very small sizes become 1.
  result.setPixelSize(pixelSize < 1 ? 1 : pixelSize);
  result.setBold(font.bold);
  return result;
}

QString objectNameFor(const ControlId& id) {
  QString name = toQString(id.name);
  // A negative index means no array: {"pal_u", 3} gives "pal_u(3)", {"Bot_u", -1} just "Bot_u".
  if (id.index >= 0) name += QStringLiteral("(%1)").arg(id.index);
  return name;
}

}  // namespace ui::qt
