#pragma once
// Saying the announcements aloud in Italian, for children who listen rather
// than read. The voice lives in a module of its own (quorina_voce), loaded off
// the start path and only when asked for (quorina --voce), so that Qt
// TextToSpeech and the speech libraries are never linked into the program.

#include <string>

namespace ui::qt {

enum class VoiceState {
  Starting,  // still looking for a speech engine and an Italian voice
  Silent,    // no engine, or no Italian voice: it says nothing
  Speaking,  // it says what it is given
};

class Voice {
 public:
  virtual ~Voice() = default;
  // Starts saying a sentence and returns at once; it cuts the sentence being
  // said. While the voice is starting, only the last sentence waits for it.
  virtual void say(const std::string& sentence) = 0;
  virtual VoiceState state() const = 0;
};

// The module's one entry point: a new voice, owned by the caller.
using CreateVoice = Voice* (*)();
inline constexpr char kCreateVoice[] = "quorina_create_voice";
inline constexpr char kVoiceModule[] = "quorina_voce";

}  // namespace ui::qt
