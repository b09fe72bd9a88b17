#pragma once
// The outside world as the page offers it: dialogs, sounds and leaving.

#include <string>

#include "core/model/platform.h"

namespace ui::web {

class WebPlatform : public Platform {
 public:
  Answer ask(const Message& message) override;
  // Hands the page the sound's name: the file's name without its folder and ".wav".
  void play(const std::string& path) override;
  // Files are the page's own, fetched by name: no folder.
  std::string programFolder() const override { return {}; }
  // A page cannot close its tab: the page starts over from the title screen.
  void quit() override;
};

}  // namespace ui::web
