#pragma once
// A platform for tests: it records the sounds played and the message boxes
// asked, and answers them from a script (Yes when nothing is scripted).

#include <deque>
#include <string>
#include <vector>

#include "core/model/platform.h"

namespace testing_support {

class RecordingPlatform : public ui::Platform {
 public:
  ui::Answer ask(const ui::Message& message) override {
    asked.push_back(message);
    if (answers.empty()) return message.buttons == ui::MessageButtons::Ok ? ui::Answer::Ok : ui::Answer::Yes;
    const ui::Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  void play(const std::string& path) override { played.push_back(path); }
  std::string programFolder() const override { return folder; }
  void quit() override { ++quits; }

  std::string folder = "/opt/quorina";
  std::deque<ui::Answer> answers;
  std::vector<ui::Message> asked;
  std::vector<std::string> played;
  int quits = 0;
};

}  // namespace testing_support
