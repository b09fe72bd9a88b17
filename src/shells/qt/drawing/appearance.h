#pragma once
// How the model's colours, fonts and names look in Qt: one place for every
// mapping from the toolkit-neutral description to Qt values.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <optional>
#include <string>

#include "core/model/control.h"

namespace ui::qt {

inline QString toQString(const std::string& text) { return QString::fromStdString(text); }

QColor toQColor(Color color);
// The desktop's colour for a role, from the application palette.
QColor systemColor(SystemColor color);
// A model colour, or the desktop's colour for `fallback` when the model leaves it empty.
QColor colorOr(const std::optional<Color>& color, SystemColor fallback);

// How far apart two colours are for the eye: from 1 (the same) to 21 (black
// on white), as the accessibility guidelines measure it.
double contrastRatio(const QColor& a, const QColor& b);
// The thin light (or dark) outline that keeps text readable on a background
// it hardly stands out from (below 3:1); an invalid colour where none is needed.
QColor outlineFor(const QColor& text, const QColor& background);
// Black or white, whichever reads better on `face`: the caption of a button
// that has a face colour of its own and no caption colour.
QColor captionOn(const QColor& face);

// Sets a colour for the active and inactive states; disabled widgets keep the
// style's greyed look.
void setActiveColor(QPalette& palette, QPalette::ColorRole role, const QColor& color);
// Sets a colour for every state (backgrounds, which stay when disabled).
void setEveryColor(QPalette& palette, QPalette::ColorRole role, const QColor& color);

// The Qt font of a model font at the given size in pixels. "Arial" maps to the
// metric-compatible Liberation Sans, "MS Sans Serif" to the default sans-serif.
QFont toQFont(const Font& font, int pixelSize);

// The object name of a control's widget: "Name" or "Name(index)" for arrays.
QString objectNameFor(const ControlId& id);

}  // namespace ui::qt
