#pragma once
// The whole program, headless: scripted random values, a recording platform,
// and helpers to drive the open screen as a child would.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/app/programma.h"
#include "core/support/recording_platform.h"
#include "core/support/scripted_random.h"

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
  // Whether each of the first `count` members of a control array is visible.
  std::vector<bool> shown(const std::string& array, int count) {
    std::vector<bool> result;
    for (int i = 0; i < count; ++i) result.push_back(control(array, i).visible);
    return result;
  }

  char16_t send(const ui::Event& event) { return nav().dispatch(screen(), event); }
  void click(const std::string& name, int index = -1) { send(ui::Event::click({name, index})); }
  void menu(const std::string& name) { send(ui::Event::menuCommand(name)); }

  // Opens an exercise from the menu, as a child would: from start-up through
  // "Avvio", or back from the open exercise with "Esci". The title and the menu
  // each draw a background colour first; the values scripted beforehand are
  // kept for the exercise's own draws. With `wait` given, the wait option is
  // chosen on the menu first.
  void openFromMenu(const std::string& button, std::optional<bool> wait = std::nullopt) {
    if (nav().openScreens().empty()) {
      random.prepend({0.0, 0.0});
      program.Main();
      click("Command1");
    } else if (screen().name() != "FormMenu") {
      random.prepend({0.0});
      platform.answers.push_front(ui::Answer::Yes);
      menu("mnuEsci");
    }
    if (wait) click("Option1", *wait ? 1 : 0);
    click(button);
  }

  // Types a whole text into the answer box and releases a key in it.
  void type(const std::string& text) { send(ui::Event::change({"Text1"}, text)); }
  void release(int keyCode = ui::kKeyEnter) { send(ui::Event::keyUp({"Text1"}, keyCode)); }
  void answer(const std::string& text) {
    type(text);
    release();
  }
};

}  // namespace testing_support
