#pragma once
// The background palettes: 18 entries each, drawn from at random for every
// new question. Colours repeat, so some come up more often than others.

#include <array>
#include <string>

#include "core/model/control.h"
#include "core/model/random.h"
#include "core/model/screen.h"

namespace quorina {

using Tavolozza = std::array<ui::Color, 18>;

// The palette of the named screen. Screens with a fixed background have none.
const Tavolozza* TavolozzaDi(const std::string& screen);

// Draws one entry of the screen's palette and makes it the background.
void CaricaColori(ui::Screen& screen, ui::Random& random);

}  // namespace quorina
