#pragma once

#include "core/frame/contesto.h"
#include "core/model/screen.h"

namespace quorina {

// Asks, for the screen in front, whether to leave the program, and ends the
// run on Yes.
void UsciDalProgramma(Contesto& contesto, ui::Screen& asker);

}  // namespace quorina
