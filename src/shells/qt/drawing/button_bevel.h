#pragma once
// A push button's bevel as the style draws it, made from a narrow strip.
//
// The style's bevel is the same all along a button but for its two ends, and
// drawing it costs far more than copying it: gradients and rounded outlines,
// each handed to the toolkit's painting threads. So the style draws one strip
// of each height, state and colour, its two ends and one column between them,
// kept for the whole run (a strip is a few kilobytes), and a bevel of any
// width is copied together from it, row by row, without painting.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStyleOptionButton>

class QWidget;

namespace ui::qt {

// The bevel of `button` for `option` (its rectangle is the button's), with
// `face` filling everything inside the bevel's edge when it is valid.
QImage buttonBevel(const QWidget& button, const QStyleOptionButton& option, const QColor& face);

// What tells one bevel from another: its size, state and colours.
QString bevelKey(const QWidget& button, const QStyleOptionButton& option, const QColor& face);

// The strips kept so far, and their bytes.
struct BevelStripsKept {
  int count = 0;
  qint64 bytes = 0;
};
BevelStripsKept bevelStripsKept();

}  // namespace ui::qt
