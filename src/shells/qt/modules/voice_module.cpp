/*
 * The loader thread loads the library, then queues createVoice() back to this object's thread.
 * There the voice is made, given the waiting sentence and announced with ready().
 */
#include "shells/qt/modules/voice_module.h"

#include "shells/qt/modules/module_path.h"

namespace ui::qt {

VoiceModule::~VoiceModule() {
  // The thread uses library_ and this object, so it must end before either goes.
  if (loader_.joinable()) loader_.join();
  voice_.reset();  // before the module's code could go away
}

void VoiceModule::loadInBackground() {
  if (started_) return;
  started_ = true;
  library_.setFileName(modulePath(QString::fromLatin1(kVoiceModule)));
  library_.setLoadHints(QLibrary::PreventUnloadHint);
  loader_ = std::thread([this] {
    library_.load();
    QMetaObject::invokeMethod(this, &VoiceModule::createVoice, Qt::QueuedConnection);
  });
}

void VoiceModule::say(const std::string& sentence) {
  if (voice_)
    voice_->say(sentence);
  else if (!loaded_)
    waiting_ = sentence;
}

void VoiceModule::createVoice() {
  // Queuing this call was the loader's last step, so the join is short.
  if (loader_.joinable()) loader_.join();
  loaded_ = true;
  if (auto create = reinterpret_cast<CreateVoice>(library_.resolve(kCreateVoice))) voice_.reset(create());
  if (voice_ && !waiting_.empty()) voice_->say(waiting_);
  waiting_.clear();
  emit ready();
}

}  // namespace ui::qt
