#pragma once
// Playing the feedback sounds. The player lives in a module of its own
// (quorina_suoni), loaded in the background once the first exercise opens, so
// that Qt Multimedia and the libraries it pulls in stay off the start path.

#include <string>

namespace ui::qt {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts playing a WAV file and returns at once; a new sound stops the one
  // playing. A missing or broken file, or no audio device, is silence.
  virtual void play(const std::string& path) = 0;
};

// The module's one entry point: a new player, owned by the caller.
using CreateSoundPlayer = SoundPlayer* (*)();
inline constexpr char kCreateSoundPlayer[] = "quorina_create_sound_player";
inline constexpr char kSoundModule[] = "quorina_suoni";

}  // namespace ui::qt
