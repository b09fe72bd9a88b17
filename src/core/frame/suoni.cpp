/*
 * Asks the platform to play a feedback sound by name, the cheer's number drawn at random.
 */
#include "core/frame/suoni.h"

namespace quorina {

void SuonoEsatto(ui::Platform& platform, ui::Random& random) {
  const int k = random.draw(4, 1);
  platform.play("si" + std::to_string(k));
}

void SuonoErrato(ui::Platform& platform) { platform.play(kSuonoErrato); }

}  // namespace quorina
