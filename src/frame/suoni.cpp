/*
 * Joins the program's folder, "suoni" and a file name into a path and hands it to the platform to
 * play.
 */
#include "frame/suoni.h"

#include <filesystem>

namespace quorina {

std::string PercorsoSuono(const ui::Platform& platform, const std::string& file) {
  // The platform's own separator joins the parts.
  return (std::filesystem::path(platform.programFolder()) / "suoni" / file).string();
}

void SuonoEsatto(ui::Platform& platform, ui::Random& random) {
  // The draw becomes part of the file name: 3 plays si3.wav.
  const int k = random.draw(4, 1);
  platform.play(PercorsoSuono(platform, "si" + std::to_string(k) + ".wav"));
}

void SuonoErrato(ui::Platform& platform) { platform.play(PercorsoSuono(platform, "no.wav")); }

}  // namespace quorina
