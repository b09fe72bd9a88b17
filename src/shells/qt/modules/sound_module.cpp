/*
 * Loads the sound library on a thread and makes the player on first request. The caller sets up
 * library_ before the thread starts and resolves from it after the join, so the two never use it
 * at once.
 */
#include "shells/qt/modules/sound_module.h"

#include "shells/qt/modules/module_path.h"

namespace ui::qt {

SoundModule::~SoundModule() {
  if (loader_.joinable()) loader_.join();
  // The module stays loaded to the end: the player's code lives in it.
}

void SoundModule::loadInBackground() {
  if (started_) return;
  started_ = true;
  library_.setFileName(modulePath(QString::fromLatin1(name_)));
  library_.setLoadHints(QLibrary::PreventUnloadHint);
  loader_ = std::thread([this] { library_.load(); });
}

SoundPlayer* SoundModule::player() {
  if (!ready_) load();
  return player_.get();
}

void SoundModule::load() {
  loadInBackground();
  if (loader_.joinable()) loader_.join();
  // Set even if resolving fails, so a missing module is tried once and player() stays null.
  ready_ = true;
  if (auto create = reinterpret_cast<CreateSoundPlayer>(library_.resolve(kCreateSoundPlayer)))
    player_.reset(create());
}

}  // namespace ui::qt
