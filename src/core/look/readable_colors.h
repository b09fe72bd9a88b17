#pragma once
// Captions that read on any colour: contrast as the accessibility guidelines
// measure it, the thin outline for a caption that hardly stands out from what
// lies behind it, and black or white on a button's own face.

#include <optional>

#include "core/model/control.h"

namespace ui {

// How far apart two colours are for the eye: from 1 (the same) to 21 (black
// on white).
double contrastRatio(Color a, Color b);

// The thin light (or dark) outline that keeps text readable on a background
// it hardly stands out from (below 3:1); none where it reads.
std::optional<Color> outlineFor(Color text, Color background);

// Black or white, whichever reads better on `face`.
Color captionOn(Color face);

// The outline of a label's or an option's caption, against its own colour or
// else the screen's; other kinds have none. `windowText` is the desktop's
// text colour, for a control that gives none.
std::optional<Color> captionOutline(const Control& control, Color screen, Color windowText);

// The caption colour of a button: its own; on a face of its own without one,
// the black or white that reads best; none (the desktop's) otherwise.
std::optional<Color> buttonCaption(const Control& control);

}  // namespace ui
