#pragma once
// The feedback sounds: a random cheer for a right answer, one sound for a
// wrong one. The core names them; each shell keeps the files (suoni/<name>.wav)
// and plays them.

#include <array>
#include <string>

#include "core/model/platform.h"
#include "core/model/random.h"

namespace quorina {

// Every sound the program plays: the four cheers, then the wrong answer's.
inline constexpr std::array<const char*, 5> kNomiSuoni = {"si1", "si2", "si3", "si4", "no"};
inline constexpr const char* kSuonoErrato = "no";

void SuonoEsatto(ui::Platform& platform, ui::Random& random);
void SuonoErrato(ui::Platform& platform);

}  // namespace quorina
