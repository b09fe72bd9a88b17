#include "ui/qt/sound_module.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ui::qt {

namespace {

// Beside the program (as built and as installed), else where it was built
// (for the tests and tools, which live in folders of their own).
QString modulePath() {
  const QString name = QString::fromLatin1(kSoundModule);
  const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
  for (const QString& path : {beside, QStringLiteral(QUORINA_MODULE_FOLDER) + QLatin1Char('/') + name})
    if (QFileInfo::exists(path + QStringLiteral(".so"))) return path;
  return beside;
}

}  // namespace

SoundModule::~SoundModule() {
  if (loader_.joinable()) loader_.join();
  // The module stays loaded to the end: the player's code lives in it.
}

void SoundModule::loadInBackground() {
  if (started_) return;
  started_ = true;
  library_.setFileName(modulePath());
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
  ready_ = true;
  if (auto create = reinterpret_cast<CreateSoundPlayer>(library_.resolve(kCreateSoundPlayer)))
    player_.reset(create());
}

}  // namespace ui::qt
