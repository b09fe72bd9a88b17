#pragma once

#include "core/frame/contesto.h"

namespace quorina {

// Asks whether to leave the program and ends the run on Yes.
void UsciDalProgramma(Contesto& contesto);

}  // namespace quorina
