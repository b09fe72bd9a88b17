// The voice module: Qt TextToSpeech (speech-dispatcher on Debian) behind the
// small engine of ItalianSpeaker, on a thread of its own, since reaching the
// speech server may take a while and the child must never wait for it.

#include <QTextToSpeech>
#include <QThread>
#include <atomic>
#include <memory>

#include "shells/qt/modules/italian_speaker.h"
#include "shells/qt/modules/voice.h"

namespace {

using ui::qt::VoiceState;

class TextToSpeechEngine : public ui::qt::SpeechEngine {
 public:
  TextToSpeechEngine() {
    if (!QTextToSpeech::availableEngines().isEmpty()) speech_ = std::make_unique<QTextToSpeech>();
  }
  // Reached the speech server. A voice for the desktop's own language that
  // the server lacks is no failure: the voice asks for Italian anyway.
  bool works() const override {
    return speech_ && (speech_->state() != QTextToSpeech::Error ||
                       speech_->errorReason() == QTextToSpeech::ErrorReason::Configuration);
  }
  QList<QLocale> locales() const override { return speech_->availableLocales(); }
  void useLocale(const QLocale& locale) override { speech_->setLocale(locale); }
  void stop() override { speech_->stop(); }
  void speak(const QString& sentence) override { speech_->say(sentence); }

 private:
  std::unique_ptr<QTextToSpeech> speech_;
};

// Lives on the voice's thread: the engine is made, used and ended there.
class Speaker : public QObject {
 public:
  explicit Speaker(std::atomic<VoiceState>& state) : state_(state) {}

  void start() {
    engine_ = std::make_unique<TextToSpeechEngine>();
    speaker_ = std::make_unique<ui::qt::ItalianSpeaker>(*engine_);
    state_ = speaker_->hasVoice() ? VoiceState::Speaking : VoiceState::Silent;
  }
  void say(const QString& sentence) {
    if (speaker_) speaker_->say(sentence);
  }

 private:
  std::atomic<VoiceState>& state_;
  std::unique_ptr<TextToSpeechEngine> engine_;
  std::unique_ptr<ui::qt::ItalianSpeaker> speaker_;
};

class SpeechVoice : public ui::qt::Voice {
 public:
  SpeechVoice() : speaker_(new Speaker(state_)) {
    thread_.setObjectName(QStringLiteral("quorina-voce"));
    speaker_->moveToThread(&thread_);
    thread_.start();
    QMetaObject::invokeMethod(
        speaker_, [speaker = speaker_] { speaker->start(); }, Qt::QueuedConnection);
  }
  SpeechVoice(const SpeechVoice&) = delete;
  SpeechVoice& operator=(const SpeechVoice&) = delete;

  ~SpeechVoice() override {
    // The engine goes on the thread that made it, then the thread ends.
    QMetaObject::invokeMethod(
        speaker_, [speaker = speaker_] { delete speaker; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
  }

  void say(const std::string& sentence) override {
    QMetaObject::invokeMethod(
        speaker_, [speaker = speaker_, text = QString::fromStdString(sentence)] { speaker->say(text); },
        Qt::QueuedConnection);
  }
  VoiceState state() const override { return state_; }

 private:
  std::atomic<VoiceState> state_{VoiceState::Starting};
  QThread thread_;
  Speaker* speaker_;
};

}  // namespace

extern "C" Q_DECL_EXPORT ui::qt::Voice* quorina_create_voice() { return new SpeechVoice; }
