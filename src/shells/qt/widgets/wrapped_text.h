#pragma once
// Captions that wrap inside their control, as on the original screens; a
// caption that still does not fit is drawn a little smaller, never clipped.

#include <QFont>
#include <QSize>
#include <QString>

namespace ui::qt {

inline constexpr int kWrapFlags = Qt::TextWordWrap;

// The largest font, no bigger than `font`, at which `text` wrapped at word
// boundaries fits `area`.
QFont fitWrapped(const QFont& font, const QString& text, const QSize& area);

}  // namespace ui::qt
