/*
 * Tests how a sound name becomes a file path, given the folder the program runs from. The first
 * test builds real folder layouts on disk, because the answer depends on which sound folder
 * exists; the second feeds in known and unknown names and compares the strings alone.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shells/qt/window/qt_platform.h"

namespace {

// A built program has its sounds in "suoni" beside it; an installed one
// (lib/quorina/quorina) has them in share/quorina/suoni of the same prefix.
TEST(SoundFile, BesideTheProgramElseWithTheInstalledData) {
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
    // No wav file is ever made, so the folder alone must settle the choice. A mismatch does not
    // end the loop, so the clean-up below still runs.
    EXPECT_EQ(ui::qt::SoundFile((prefix / "lib/quorina").string(), "no"), (prefix / c.expected).string())
        << c.name;
    fs::remove_all(prefix);
  }
}

// An unknown name must give an empty string: "no.wav" is refused because the extension is added to
// the bare name "no".
TEST(SoundFile, EachNameIsItsWavFileAndNoOtherNameHasOne) {
  const struct {
    const char* sound;
    const char* expected;
  } cases[] = {
      {"si1", "/q/suoni/si1.wav"},
      {"si4", "/q/suoni/si4.wav"},
      {"no", "/q/suoni/no.wav"},
      {"si5", ""},
      {"no.wav", ""},
      {"../no", ""},
      {"", ""},
      {"/etc/passwd", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ui::qt::SoundFile("/q", c.sound), c.expected) << c.sound;
}

}  // namespace
