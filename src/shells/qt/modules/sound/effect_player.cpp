// The sound module: one QSoundEffect per file, loaded on its first play and
// never waited for.

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "shells/qt/modules/sound_player.h"

namespace {

class EffectPlayer : public ui::qt::SoundPlayer {
 public:
  EffectPlayer() = default;
  EffectPlayer(const EffectPlayer&) = delete;
  EffectPlayer& operator=(const EffectPlayer&) = delete;

  ~EffectPlayer() override {
    // Qt's sample cache waits for its loading thread when an effect goes
    // away, and a file still loading (more so without an audio device) can
    // keep that thread busy for good. Rather than hang on the way out,
    // effects are then kept, reachable, until the process ends.
    const bool loading = std::any_of(sounds_.begin(), sounds_.end(), [](const auto& entry) {
      return entry.second && entry.second->status() == QSoundEffect::Loading;
    });
    if (!loading) return;
    static auto* kept = new std::vector<std::unique_ptr<QSoundEffect>>;
    for (auto& [path, effect] : sounds_)
      if (effect) kept->push_back(std::move(effect));
  }

  void play(const std::string& path) override {
    auto it = sounds_.find(path);
    if (it == sounds_.end()) {
      std::unique_ptr<QSoundEffect> effect;
      const QString file = QString::fromStdString(path);
      if (QFileInfo(file).isFile()) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(file));  // loads in the background
      }
      it = sounds_.emplace(path, std::move(effect)).first;
    }
    QSoundEffect* effect = it->second.get();
    if (playing_ && playing_ != effect) playing_->stop();
    playing_ = effect;
    // A broken file or a missing audio device ends in the Error status: silence.
    if (effect && effect->status() != QSoundEffect::Error) effect->play();
  }

 private:
  std::map<std::string, std::unique_ptr<QSoundEffect>> sounds_;  // null: missing file
  QSoundEffect* playing_ = nullptr;
};

}  // namespace

extern "C" Q_DECL_EXPORT ui::qt::SoundPlayer* quorina_create_sound_player() { return new EffectPlayer; }
