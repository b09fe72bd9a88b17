#pragma once
// Finds and loads the sound module. Loading (the module, Qt Multimedia and
// its libraries) runs on a thread of its own once asked for; the player is
// made on the caller's thread when the first sound plays, waiting for the
// load only if it has not finished by then.

#include <QLibrary>
#include <memory>
#include <thread>

#include "shells/qt/modules/sound_player.h"

namespace ui::qt {

class SoundModule {
 public:
  // `name` is the module's, without folder or ".so".
  explicit SoundModule(const char* name = kSoundModule) : name_(name) {}
  ~SoundModule();
  SoundModule(const SoundModule&) = delete;
  SoundModule& operator=(const SoundModule&) = delete;

  // Starts loading in the background; later calls do nothing.
  void loadInBackground();
  // The player; null when the module cannot be found or loaded (silence).
  SoundPlayer* player();

 private:
  void load();

  const char* name_;
  QLibrary library_;
  std::thread loader_;
  bool started_ = false;
  bool ready_ = false;
  std::unique_ptr<SoundPlayer> player_;
};

}  // namespace ui::qt
