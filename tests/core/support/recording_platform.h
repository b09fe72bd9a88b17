#pragma once
// A platform for tests: it records the sounds played and the message boxes
// asked, and answers them from a script (Yes when nothing is scripted), at
// once or, when told to, later, as a box waiting in a page would.

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/platform.h"

namespace testing_support {

class RecordingPlatform : public ui::Platform {
 public:
  void ask(const ui::Message& message, std::function<void(ui::Answer)> answered) override {
    asked.push_back(message);
    if (answerLater) {
      waiting.push_back(std::move(answered));
      return;
    }
    answered(scripted(message));
  }
  void play(const std::string& sound) override { played.push_back(sound); }
  void quit() override { ++quits; }

  // Gives the oldest box still waiting its answer, from outside any event.
  void answerWaiting(ui::Answer answer) {
    auto answered = std::move(waiting.front());
    waiting.pop_front();
    answered(answer);
  }

  std::deque<ui::Answer> answers;
  bool answerLater = false;
  std::deque<std::function<void(ui::Answer)>> waiting;
  std::vector<ui::Message> asked;
  std::vector<std::string> played;
  int quits = 0;

 private:
  ui::Answer scripted(const ui::Message& message) {
    if (answers.empty()) return message.buttons == ui::MessageButtons::Ok ? ui::Answer::Ok : ui::Answer::Yes;
    const ui::Answer a = answers.front();
    answers.pop_front();
    return a;
  }
};

}  // namespace testing_support
