#include "core/frame/suoni.h"

#include <filesystem>
#include <system_error>

#include "build_settings.h"

namespace quorina {

std::string PercorsoSuono(const ui::Platform& platform, const std::string& file) {
  // The platform's own separator joins the parts.
  const std::filesystem::path program(platform.programFolder());
  const std::filesystem::path beside = program / "suoni";
  const std::filesystem::path installed = program / build::kSuoniInstallati;
  // A build keeps them beside the program; an install keeps them with the
  // other shared data. A failed look is as good as "not there".
  std::error_code error;
  const bool fromInstall =
      !std::filesystem::is_directory(beside, error) && std::filesystem::is_directory(installed, error);
  return ((fromInstall ? installed : beside) / file).lexically_normal().string();
}

void SuonoEsatto(ui::Platform& platform, ui::Random& random) {
  const int k = random.draw(4, 1);
  platform.play(PercorsoSuono(platform, "si" + std::to_string(k) + ".wav"));
}

void SuonoErrato(ui::Platform& platform) { platform.play(PercorsoSuono(platform, "no.wav")); }

}  // namespace quorina
