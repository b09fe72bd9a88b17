#pragma once
// Finds and loads the voice module. Loading (the module, Qt TextToSpeech and
// the speech libraries) runs on a thread of its own; the voice is made on the
// caller's thread once that is done, and the last sentence said before then
// waits for it. Nothing ever waits for the load.

#include <QLibrary>
#include <QObject>
#include <memory>
#include <string>
#include <thread>

#include "shells/qt/modules/voice.h"

namespace ui::qt {

class VoiceModule : public QObject {
  Q_OBJECT
 public:
  VoiceModule() = default;
  ~VoiceModule() override;
  VoiceModule(const VoiceModule&) = delete;
  VoiceModule& operator=(const VoiceModule&) = delete;

  // Starts loading in the background; later calls do nothing.
  void loadInBackground();
  void say(const std::string& sentence);
  // Null until the module is loaded, and when it cannot be (silence).
  Voice* voice() const { return voice_.get(); }
  bool loaded() const { return loaded_; }

 signals:
  // The load is over, with a voice or without one.
  void ready();

 private:
  void createVoice();

  QLibrary library_;
  std::thread loader_;
  bool started_ = false;
  bool loaded_ = false;
  std::string waiting_;  // the last sentence said before the voice was there
  std::unique_ptr<Voice> voice_;
};

}  // namespace ui::qt
