#include "core/frame/suoni.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <map>

#include "core/support/recording_platform.h"
#include "core/support/scripted_random.h"

namespace {

using testing_support::RecordingPlatform;
using testing_support::ScriptedRandom;

TEST(SuonoEsatto, TheDrawPicksOneOfFourCheers) {
  const std::vector<std::pair<double, std::string>> cases = {
      {0.0, "si1.wav"},    {0.2499, "si1.wav"}, {0.25, "si2.wav"},   {0.5, "si3.wav"},
      {0.7499, "si3.wav"}, {0.75, "si4.wav"},   {0.9999, "si4.wav"},
  };
  for (const auto& [r, file] : cases) {
    RecordingPlatform platform;
    ScriptedRandom random{r};
    quorina::SuonoEsatto(platform, random);
    ASSERT_EQ(platform.played.size(), 1u);
    EXPECT_EQ(platform.played[0], "/opt/quorina/suoni/" + file) << r;
  }
}

TEST(SuonoEsatto, EachCheerAboutAQuarterOfTheTime) {
  RecordingPlatform platform;
  ui::ClockRandom random(7);
  for (int i = 0; i < 8000; ++i) quorina::SuonoEsatto(platform, random);
  std::map<std::string, int> counts;
  for (const auto& path : platform.played) ++counts[path];
  ASSERT_EQ(counts.size(), 4u);
  for (const auto& [path, count] : counts) EXPECT_NEAR(count, 2000, 200) << path;
}

TEST(SuonoErrato, PlaysTheWrongAnswerSoundWithoutADraw) {
  RecordingPlatform platform;
  platform.folder = "/home/scuola/quorina";
  quorina::SuonoErrato(platform);
  EXPECT_EQ(platform.played, std::vector<std::string>{"/home/scuola/quorina/suoni/no.wav"});
}

// A built program has its sounds in "suoni" beside it; an installed one
// (lib/quorina/quorina) has them in share/quorina/suoni of the same prefix.
TEST(PercorsoSuono, BesideTheProgramElseWithTheInstalledData) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    std::vector<const char*> folders;  // made under a scratch prefix
    const char* expected;              // under the same prefix
  };
  const std::vector<Case> cases = {
      {"built", {"lib/quorina/suoni"}, "lib/quorina/suoni/no.wav"},
      {"installed", {"share/quorina/suoni"}, "share/quorina/suoni/no.wav"},
      {"both: the build wins", {"lib/quorina/suoni", "share/quorina/suoni"}, "lib/quorina/suoni/no.wav"},
      {"neither", {}, "lib/quorina/suoni/no.wav"},
  };
  for (const Case& c : cases) {
    const fs::path prefix = fs::temp_directory_path() / ("quorina-suoni-" + std::to_string(getpid()));
    fs::remove_all(prefix);
    fs::create_directories(prefix / "lib/quorina");
    for (const char* folder : c.folders) fs::create_directories(prefix / folder);
    RecordingPlatform platform;
    platform.folder = (prefix / "lib/quorina").string();
    EXPECT_EQ(quorina::PercorsoSuono(platform, "no.wav"), (prefix / c.expected).string()) << c.name;
    fs::remove_all(prefix);
  }
}

}  // namespace
