#pragma once
// The whole program, headless: scripted random values, a recording platform,
// and helpers to drive the open screen as a child would.

#include <gtest/gtest.h>

#include <string>

#include "app/programma.h"
#include "support/recording_platform.h"
#include "support/scripted_random.h"

namespace testing_support {

class ProgramFixture : public ::testing::Test {
 protected:
  ScriptedRandom random;
  RecordingPlatform platform;
  quorina::Programma program{random, platform};

  quorina::StatoProgramma& stato() { return program.stato(); }
  quorina::Navigator& nav() { return program.navigator(); }
  ui::Screen& screen() {
    ui::Screen* s = nav().current();
    if (!s) throw std::runtime_error("no screen is open");
    return *s;
  }
  const ui::Control& control(const std::string& name, int index = -1) {
    return screen().control(name, index);
  }
  std::string caption(const std::string& name, int index = -1) { return control(name, index).caption; }

  char16_t send(const ui::Event& event) { return nav().dispatch(screen(), event); }
  void click(const std::string& name, int index = -1) { send(ui::Event::click({name, index})); }
  void menu(const std::string& name) { send(ui::Event::menuCommand(name)); }

  // Opens a screen straight from the menu: start-up, "Avvio", then its button.
  void openFromMenu(const std::string& button) {
    program.Main();
    click("Command1");
    click(button);
  }
};

}  // namespace testing_support
