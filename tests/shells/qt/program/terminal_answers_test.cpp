// The program answers its version and usage on the terminal without a
// display, and refuses an argument it does not know.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "shells/qt/support/program_process.h"

namespace {

using testing_support::kProgramTimeoutMs;
using testing_support::programEnvironment;
using testing_support::startProgram;

struct TerminalCase {
  QStringList arguments;
  // xcb with no display: the program dies if it opens Qt's windowing at all.
  const char* platform;
  int exitCode;
  const char* out;  // whole standard output, as a pattern
  const char* err;  // found in standard error, as a pattern; "" when it must be empty
};

void PrintTo(const TerminalCase& row, std::ostream* out) {
  *out << row.arguments.join(QLatin1Char(' ')).toStdString();
}

class TerminalAnswers : public testing::TestWithParam<TerminalCase> {};

TEST_P(TerminalAnswers, AnswerWithoutOpeningAWindow) {
  const TerminalCase& row = GetParam();
  QTemporaryDir runtime;
  QProcessEnvironment environment = programEnvironment(runtime, QString::fromLatin1(row.platform));
  environment.remove(QStringLiteral("DISPLAY"));
  QProcess program;
  startProgram(program, environment, row.arguments);
  ASSERT_TRUE(program.waitForFinished(kProgramTimeoutMs));
  const QString out = QString::fromUtf8(program.readAllStandardOutput());
  const QString err = QString::fromUtf8(program.readAllStandardError());
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), row.exitCode) << err.toStdString();
  EXPECT_TRUE(QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(row.out)),
                                 QRegularExpression::DotMatchesEverythingOption)
                  .match(out)
                  .hasMatch())
      << out.toStdString();
  if (*row.err == '\0')
    EXPECT_EQ(err.toStdString(), "");
  else
    EXPECT_TRUE(QRegularExpression(QString::fromUtf8(row.err)).match(err).hasMatch()) << err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Program, TerminalAnswers,
    testing::Values(
        TerminalCase{{"--version"}, "xcb", 0, "quorina [0-9]+(\\.[0-9]+)+\\n", ""},
        TerminalCase{{"-v"}, "xcb", 0, "quorina [0-9]+(\\.[0-9]+)+\\n", ""},
        TerminalCase{{"--help"}, "xcb", 0, "Uso: quorina .*--version.*\\n", ""},
        // Qt's own options are taken by Qt and do not stop the answer.
        TerminalCase{{"-platform", "xcb", "-h"}, "xcb", 0, "Uso: quorina .*", ""},
        // What Qt leaves over needs Qt first, so this one runs offscreen.
        TerminalCase{
            {"--bogus"}, "offscreen", 2, "", "quorina: argomento sconosciuto: --bogus\\nUso: quorina "},
        TerminalCase{{"-platform", "offscreen", "stray"},
                     "offscreen",
                     2,
                     "",
                     "quorina: argomento sconosciuto: stray\\n"},
        // Without a display Qt gives up before judging the arguments: what it
        // has not taken by then is refused all the same, without Qt's abort.
        TerminalCase{{"-platform", "xcb", "--bogus"},
                     "xcb",
                     2,
                     "",
                     "quorina: argomento sconosciuto: --bogus\\nUso: quorina "}),
    [](const auto& info) {
      return info.param.arguments.join(QLatin1Char('_')).remove(QLatin1Char('-')).toStdString();
    });

}  // namespace
