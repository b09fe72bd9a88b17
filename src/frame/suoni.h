#pragma once
// The feedback sounds: a random cheer for a right answer, one sound for a
// wrong one. Files live in the "suoni" folder beside the program.

#include <string>

#include "ui/platform.h"
#include "ui/random.h"

namespace quorina {

// The path of a sound file ("si1.wav" ... "no.wav") inside the program's folder.
std::string PercorsoSuono(const ui::Platform& platform, const std::string& file);

void SuonoEsatto(ui::Platform& platform, ui::Random& random);
void SuonoErrato(ui::Platform& platform);

}  // namespace quorina
