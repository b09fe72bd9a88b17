// A message box may be answered after the event that asked it is over (a box
// waiting in a web page): the answer then runs as an event of its own, and is
// dropped when the screen that asked has closed or the run has ended.

#include <memory>
#include <string>
#include <vector>

#include "core/model/screen_host.h"
#include "core/support/program_fixture.h"

namespace {

using testing_support::ProgramFixture;
using testing_support::RecordingPlatform;
using testing_support::ScriptedRandom;

// Writes down what the shell is told, in order.
class LoggingHost : public ui::ScreenHost {
 public:
  void opened(ui::Screen& screen) override { log.push_back("opened " + screen.name()); }
  void closing(ui::Screen& screen) override { log.push_back("closing " + screen.name()); }
  void refresh(ui::Screen& screen) override { log.push_back("refresh " + screen.name()); }
  std::vector<std::string> log;
};

class LateAnswer : public ProgramFixture {
 protected:
  void SetUp() override {
    openFromMenu("Command18");
    exercise = &screen();
    name = exercise->name();
    ASSERT_NE(name, "FormMenu");
    stato().QuantiErrati = 3;
    nav().setHost(&host);
    platform.answerLater = true;
  }
  void TearDown() override { nav().setHost(nullptr); }

  LoggingHost host;
  const ui::Screen* exercise = nullptr;
  std::string name;
};

TEST_F(LateAnswer, TheQuestionWaitsAndTheScreenGoesOn) {
  menu("mnuEsci");
  ASSERT_EQ(platform.waiting.size(), 1u);
  EXPECT_EQ(platform.asked.back().text, "Vuoi tornare al menù?");
  EXPECT_EQ(&screen(), exercise);
  EXPECT_EQ(stato().QuantiErrati, 3);
}

TEST_F(LateAnswer, YesLaterRunsAsAnEventOfTheScreenThatAsked) {
  menu("mnuEsci");
  host.log.clear();
  random.prepend({0.0});  // the menu's colour
  platform.answerWaiting(ui::Answer::Yes);
  // The closing waits for the answer to end; only then are windows refreshed.
  EXPECT_EQ(host.log, (std::vector<std::string>{"opened FormMenu", "closing " + name, "refresh FormMenu"}));
  ASSERT_EQ(nav().openScreens().size(), 1u);
  EXPECT_EQ(screen().name(), "FormMenu");
  EXPECT_EQ(stato().QuantiErrati, 0);
}

TEST_F(LateAnswer, NoLaterKeepsTheScreenAndRefreshesIt) {
  type("7");
  menu("mnuEsci");
  host.log.clear();
  platform.answerWaiting(ui::Answer::No);
  EXPECT_EQ(host.log, (std::vector<std::string>{"refresh " + name}));
  EXPECT_EQ(&screen(), exercise);
  EXPECT_EQ(caption("Text1"), "7");
  EXPECT_EQ(stato().QuantiErrati, 3);
}

TEST_F(LateAnswer, IsDroppedWhenTheScreenThatAskedHasClosed) {
  menu("mnuEsci");
  // Meanwhile the exercise closed and the same exercise opened afresh, maybe
  // at the very same address.
  random.prepend({0.0});
  nav().show("FormMenu");
  nav().close(*nav().openScreens().front());
  click("Command18");
  ASSERT_EQ(screen().name(), name);
  const ui::Screen* again = &screen();
  stato().QuantiErrati = 2;
  host.log.clear();
  platform.answerWaiting(ui::Answer::Yes);
  EXPECT_TRUE(host.log.empty());
  EXPECT_EQ(&screen(), again);
  EXPECT_EQ(nav().openScreens().size(), 1u);
  EXPECT_EQ(stato().QuantiErrati, 2);
}

TEST_F(LateAnswer, IsDroppedWhenNoScreenIsOpenAnyMore) {
  menu("mnuEsci");
  nav().close(screen());
  platform.answerWaiting(ui::Answer::Yes);
  EXPECT_TRUE(nav().openScreens().empty());
  EXPECT_EQ(nav().current(), nullptr);
}

TEST_F(LateAnswer, IsDroppedAfterTheRunHasEnded) {
  menu("mnuEsci");
  nav().quit();
  ASSERT_EQ(platform.quits, 1);
  host.log.clear();
  platform.answerWaiting(ui::Answer::Yes);
  EXPECT_TRUE(host.log.empty());
  EXPECT_TRUE(nav().openScreens().empty());
  EXPECT_EQ(platform.quits, 1);
}

TEST_F(LateAnswer, LeavingLaterEndsTheRunOnce) {
  random.prepend({0.0});
  platform.answerLater = false;
  platform.answers = {ui::Answer::Yes};
  menu("mnuEsci");
  ASSERT_EQ(screen().name(), "FormMenu");
  platform.answerLater = true;
  click("Command1");
  click("Command1");  // asked twice before either answer
  ASSERT_EQ(platform.waiting.size(), 2u);
  EXPECT_EQ(platform.quits, 0);
  platform.answerWaiting(ui::Answer::Yes);
  EXPECT_EQ(platform.quits, 1);
  EXPECT_TRUE(nav().ended());
  EXPECT_TRUE(nav().openScreens().empty());
  platform.answerWaiting(ui::Answer::Yes);
  EXPECT_EQ(platform.quits, 1);
}

// A page may still hold a box after the program it belongs to is gone.
TEST(LateAnswerProgramGone, AnAnswerAfterTheProgramIsGoneIsDropped) {
  ScriptedRandom random;
  RecordingPlatform platform;
  platform.answerLater = true;
  {
    quorina::Programma program{random, platform};
    program.Main();
    ui::Screen& title = *program.navigator().current();
    program.navigator().dispatch(title, ui::Event::click({"Command1"}));  // to the menu
    ui::Screen& menu = *program.navigator().current();
    program.navigator().dispatch(menu, ui::Event::click({"Command1"}));  // "Esci"
  }
  ASSERT_EQ(platform.waiting.size(), 1u);
  platform.answerWaiting(ui::Answer::Yes);
  EXPECT_EQ(platform.quits, 0);
}

}  // namespace
