#pragma once
// The outside world as the page offers it: questions in the page's own
// dialogs, answered later; sounds by name; and leaving.

#include <functional>
#include <map>
#include <string>

#include "core/model/platform.h"

namespace ui::web {

class WebPlatform : public Platform {
 public:
  // The page shows the dialog and returns at once; the answer comes back
  // through `answer`, after the event that asked is over.
  void ask(const Message& message, std::function<void(Answer)> answered) override;
  // The page plays suoni/<sound>.wav.
  void play(const std::string& sound) override;
  // A page cannot close its tab: the page starts over from the title screen.
  void quit() override;

  // The answer to question `ticket`; one that is not open (answered, or
  // forgotten as the run ended) is ignored.
  void answer(unsigned ticket, Answer answer);

 private:
  std::map<unsigned, std::function<void(Answer)>> open_;
  unsigned asked_ = 0;
};

}  // namespace ui::web
