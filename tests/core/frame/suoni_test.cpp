/*
 * Checks which sounds an answer plays, with a platform that records each name in place of playing
 * it. Scripted draws pin the limits between the four cheers, and a seeded generator then shows how
 * often each comes up. The last test compares the names played with the list kNomiSuoni, in both
 * directions.
 */
#include "core/frame/suoni.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/support/recording_platform.h"
#include "core/support/scripted_random.h"

namespace {

using testing_support::RecordingPlatform;
using testing_support::ScriptedRandom;

TEST(SuonoEsatto, TheDrawPicksOneOfFourCheers) {
  // Four equal quarters, upper limit excluded: 0.2499 still gives si1 and 0.25 already gives si2.
  const std::vector<std::pair<double, std::string>> cases = {
      {0.0, "si1"},    {0.2499, "si1"}, {0.25, "si2"},   {0.5, "si3"},
      {0.7499, "si3"}, {0.75, "si4"},   {0.9999, "si4"},
  };
  for (const auto& [r, file] : cases) {
    RecordingPlatform platform;
    ScriptedRandom random{r};
    quorina::SuonoEsatto(platform, random);
    ASSERT_EQ(platform.played.size(), 1u);
    EXPECT_EQ(platform.played[0], file) << r;
  }
}

TEST(SuonoEsatto, EachCheerAboutAQuarterOfTheTime) {
  RecordingPlatform platform;
  ui::ClockRandom random(7);
  for (int i = 0; i < 8000; ++i) quorina::SuonoEsatto(platform, random);
  std::map<std::string, int> counts;
  for (const auto& path : platform.played) ++counts[path];
  ASSERT_EQ(counts.size(), 4u);
  // 8000 draws over four cheers is 2000 each; the fixed seed makes the counts repeat.
  for (const auto& [path, count] : counts) EXPECT_NEAR(count, 2000, 200) << path;
}

TEST(SuonoErrato, PlaysTheWrongAnswerSoundWithoutADraw) {
  RecordingPlatform platform;
  ScriptedRandom random;
  quorina::SuonoErrato(platform);
  EXPECT_EQ(platform.played, std::vector<std::string>{"no"});
  EXPECT_EQ(random.draws(), 0u);
}

// The names the shells know are exactly those the core plays.
TEST(NomiSuoni, AreTheFourCheersAndTheWrongAnswer) {
  RecordingPlatform platform;
  ui::ClockRandom random(3);
  // 200 draws make a cheer missing by chance very unlikely.
  for (int i = 0; i < 200; ++i) quorina::SuonoEsatto(platform, random);
  quorina::SuonoErrato(platform);
  const std::set<std::string> played(platform.played.begin(), platform.played.end());
  const std::set<std::string> named(quorina::kNomiSuoni.begin(), quorina::kNomiSuoni.end());
  EXPECT_EQ(played, named);
}

}  // namespace
