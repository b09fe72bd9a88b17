#pragma once
// The feedback sounds: a random cheer for a right answer, one sound for a
// wrong one. Files live in the "suoni" folder beside the built program, or
// in the shared data of an installed one.

#include <string>

#include "core/model/platform.h"
#include "core/model/random.h"

namespace quorina {

// The path of a sound file ("si1.wav" ... "no.wav"): in "suoni" beside the
// program, unless only the installed folder exists.
std::string PercorsoSuono(const ui::Platform& platform, const std::string& file);

void SuonoEsatto(ui::Platform& platform, ui::Random& random);
void SuonoErrato(ui::Platform& platform);

}  // namespace quorina
