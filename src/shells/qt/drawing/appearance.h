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

// A model colour from a Qt colour (its alpha left out).
Color fromQColor(const QColor& color);
// A colour the core may leave out; an invalid colour for none.
QColor toQColor(const std::optional<Color>& color);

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
