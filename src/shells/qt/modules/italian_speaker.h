#pragma once
// Speaks Italian or nothing. What a speech engine offers is kept small here,
// so that the rules (an Italian voice or silence, a new sentence cuts the one
// being said) are tested with a fake engine; the voice module puts Qt
// TextToSpeech behind it.

#include <QList>
#include <QLocale>
#include <QString>
#include <optional>

namespace ui::qt {

class SpeechEngine {
 public:
  virtual ~SpeechEngine() = default;
  // Whether the engine started (a speech server answered).
  virtual bool works() const = 0;
  virtual QList<QLocale> locales() const = 0;
  virtual void useLocale(const QLocale& locale) = 0;
  virtual void stop() = 0;
  virtual void speak(const QString& sentence) = 0;
};

// The Italian of Italy where the engine has it, else any Italian.
std::optional<QLocale> italianAmong(const QList<QLocale>& locales);

class ItalianSpeaker {
 public:
  // Chooses the engine's Italian voice, if it has one.
  explicit ItalianSpeaker(SpeechEngine& engine);
  bool hasVoice() const { return hasVoice_; }
  // Cuts the sentence being said and starts this one; nothing without a voice.
  void say(const QString& sentence);

 private:
  SpeechEngine& engine_;
  bool hasVoice_ = false;
};

}  // namespace ui::qt
