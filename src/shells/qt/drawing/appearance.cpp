#include "shells/qt/drawing/appearance.h"

#include <QApplication>
#include <algorithm>
#include <cmath>

namespace ui::qt {

QColor toQColor(Color color) {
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

namespace {

double relativeLuminance(const QColor& color) {
  const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  const QColor rgb = color.toRgb();
  return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

constexpr double kReadableContrast = 3.0;

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor outlineFor(const QColor& text, const QColor& background) {
  if (contrastRatio(text, background) >= kReadableContrast) return QColor();
  const QColor white(Qt::white), black(Qt::black);
  return contrastRatio(text, white) >= contrastRatio(text, black) ? white : black;
}

QColor captionOn(const QColor& face) {
  const QColor white(Qt::white), black(Qt::black);
  return contrastRatio(white, face) > contrastRatio(black, face) ? white : black;
}

void setActiveColor(QPalette& palette, QPalette::ColorRole role, const QColor& color) {
  palette.setColor(QPalette::Active, role, color);
  palette.setColor(QPalette::Inactive, role, color);
}

void setEveryColor(QPalette& palette, QPalette::ColorRole role, const QColor& color) {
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
  result.setPixelSize(pixelSize < 1 ? 1 : pixelSize);
  result.setBold(font.bold);
  return result;
}

QString objectNameFor(const ControlId& id) {
  QString name = toQString(id.name);
  if (id.index >= 0) name += QStringLiteral("(%1)").arg(id.index);
  return name;
}

}  // namespace ui::qt
