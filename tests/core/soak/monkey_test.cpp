// A short monkey soak inside the suite: random events at the real program must
// break no invariant and, on the way, open every screen of the catalog.
#include "monkey/monkey.h"

#include <gtest/gtest.h>

namespace {

std::string details(const monkey::Report& report) {
  std::string text;
  for (const auto& failure : report.failures) text += monkey::Describe(failure);
  return text;
}

std::string names(const std::vector<std::string>& screens) {
  std::string text;
  for (const auto& screen : screens) text += " " + screen;
  return text;
}

TEST(MonkeySoak, TenThousandEventsBreakNothingAndOpenEveryScreen) {
  monkey::Options options;
  options.events = 10'000;
  options.seed = 20'250'611;
  const monkey::Report report = monkey::Run(options);

  EXPECT_EQ(report.failureCount, 0u) << details(report);
  EXPECT_EQ(report.events, options.events);
  EXPECT_TRUE(report.unvisited().empty()) << "never opened:" << names(report.unvisited());
  EXPECT_TRUE(report.unchecked.empty())
      << "answer controls unknown:" << names({report.unchecked.begin(), report.unchecked.end()});
  // The soak got past the surface: answers were judged both ways, and the
  // program was left and started again.
  EXPECT_GT(report.rightAnswers, 0u);
  EXPECT_GT(report.wrongAnswers, 0u);
  EXPECT_GT(report.runs, 1u);
}

TEST(MonkeySoak, OneSeedReplaysTheSameSoak) {
  monkey::Options options;
  options.events = 3'000;
  options.seed = 7;
  const monkey::Report first = monkey::Run(options);
  const monkey::Report again = monkey::Run(options);
  EXPECT_EQ(first.visits, again.visits);
  EXPECT_EQ(first.eventsOn, again.eventsOn);
  EXPECT_EQ(first.rightAnswers, again.rightAnswers);
  EXPECT_EQ(first.wrongAnswers, again.wrongAnswers);
  EXPECT_EQ(first.messageBoxes, again.messageBoxes);

  options.seed = 8;
  EXPECT_NE(monkey::Run(options).eventsOn, first.eventsOn);
}

}  // namespace
