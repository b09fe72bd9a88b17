/*
 * Checks the command line helpers: which arguments ask for help or the version, what is said about
 * leftover ones, how the voice option is removed and how an answer reaches its streams. The first
 * check runs once for each row of a table; the others stand alone.
 */
#include "core/app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

#include "build_settings.h"

namespace {

using quorina::InformationRequested;
using quorina::UnknownArguments;

enum class Expect { Start, Help, Version };

struct InformationCase {
  std::vector<std::string> arguments;
  Expect expect;
};

// GoogleTest calls this to show a row in its messages, for example as [ --bogus -h ].
void PrintTo(const InformationCase& row, std::ostream* out) {
  *out << '[';
  for (const std::string& argument : row.arguments) *out << ' ' << argument;
  *out << " ]";
}

class Information : public testing::TestWithParam<InformationCase> {};

TEST_P(Information, AnswersHelpAndVersionOnlyWhenAsked) {
  const auto answer = InformationRequested(GetParam().arguments);
  switch (GetParam().expect) {
    case Expect::Start:
      EXPECT_FALSE(answer.has_value());
      break;
    case Expect::Help:
      // An assert rather than an expect, since the lines below dereference the answer.
      ASSERT_TRUE(answer.has_value());
      EXPECT_EQ(answer->exitCode, 0);
      // Searching backwards from position 0 can only match at the start, so this is a prefix
      // check.
      EXPECT_EQ(answer->out.rfind("Uso: quorina", 0), 0u) << answer->out;
      EXPECT_NE(answer->out.find("--version"), std::string::npos);
      EXPECT_NE(answer->out.find("--voce"), std::string::npos);
      EXPECT_EQ(answer->err, "");
      break;
    case Expect::Version:
      ASSERT_TRUE(answer.has_value());
      EXPECT_EQ(answer->exitCode, 0);
      EXPECT_EQ(answer->out, "quorina " + std::string(quorina::build::kVersione) + "\n");
      EXPECT_EQ(answer->err, "");
      break;
  }
}

// Near misses such as --helpme and -help ask for nothing. A request is found behind other
// arguments, even unknown ones, and --version wins when it stands before --help.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, Information,
    testing::Values(InformationCase{{}, Expect::Start},
                    InformationCase{{"-platform", "offscreen"}, Expect::Start},
                    InformationCase{{"--helpme"}, Expect::Start}, InformationCase{{"-help"}, Expect::Start},
                    InformationCase{{"--help"}, Expect::Help}, InformationCase{{"-h"}, Expect::Help},
                    InformationCase{{"--version"}, Expect::Version}, InformationCase{{"-v"}, Expect::Version},
                    InformationCase{{"-display", ":3", "--version"}, Expect::Version},
                    InformationCase{{"--version", "--help"}, Expect::Version},
                    InformationCase{{"--bogus", "-h"}, Expect::Help}));

TEST(CommandLine, LeftoverArgumentsAreAUsageErrorNamingTheFirst) {
  EXPECT_FALSE(UnknownArguments({}).has_value());
  const auto answer = UnknownArguments({"--bogus", "extra"});
  ASSERT_TRUE(answer.has_value());
  // A usage error exits with 2 and leaves the output text empty.
  EXPECT_EQ(answer->exitCode, 2);
  EXPECT_EQ(answer->out, "");
  EXPECT_EQ(answer->err.rfind("quorina: argomento sconosciuto: --bogus\nUso: quorina", 0), 0u) << answer->err;
}

TEST(CommandLine, TheVoiceOptionIsTakenOutAndTheRestStays) {
  struct Case {
    std::vector<std::string> arguments;
    bool voice;
    std::vector<std::string> left;
  };
  // Each row is copied because TakeVoiceOption edits the vector it is given. The last row shows
  // that -voce and --voce=si do not count as the option and stay in place.
  for (Case row :
       {Case{{}, false, {}}, Case{{"--voce"}, true, {}}, Case{{"--bogus", "--voce"}, true, {"--bogus"}},
        Case{{"-voce", "--voce=si"}, false, {"-voce", "--voce=si"}}}) {
    EXPECT_EQ(quorina::TakeVoiceOption(row.arguments), row.voice);
    EXPECT_EQ(row.arguments, row.left);
  }
}

TEST(CommandLine, TellWritesEachTextToItsStreamAndGivesTheCode) {
  std::ostringstream out, err;
  // The braces hold the exit code, the output text and the error text, in that order.
  EXPECT_EQ(quorina::Tell({2, "a\n", "b\n"}, out, err), 2);
  EXPECT_EQ(out.str(), "a\n");
  EXPECT_EQ(err.str(), "b\n");
}

}  // namespace
