#include "ui/qt/qt_platform.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSoundEffect>
#include <QUrl>

#include "ui/qt/appearance.h"

namespace ui::qt {

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() {
  // Qt's sample cache waits for its loading thread when an effect goes away,
  // and a file still loading (more so without an audio device) can keep that
  // thread busy for good. Rather than hang on the way out, effects are then
  // kept, reachable, until the process ends.
  const bool loading = std::any_of(sounds_.begin(), sounds_.end(), [](const auto& entry) {
    return entry.second && entry.second->status() == QSoundEffect::Loading;
  });
  if (!loading) return;
  static auto* kept = new std::vector<std::unique_ptr<QSoundEffect>>;
  for (auto& [path, effect] : sounds_)
    if (effect) kept->push_back(std::move(effect));
}

Answer QtPlatform::ask(const Message& message) {
  const QMessageBox::Icon icon =
      message.icon == MessageIcon::Question ? QMessageBox::Question : QMessageBox::Information;
  QMessageBox box(icon, toQString(message.title), toQString(message.text), QMessageBox::NoButton,
                  window_ ? window_.data() : QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  QPushButton* yes = nullptr;
  if (message.buttons == MessageButtons::YesNo) {
    yes = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
  } else {
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
  }
  box.exec();
  if (message.buttons == MessageButtons::Ok) return Answer::Ok;
  return box.clickedButton() == yes ? Answer::Yes : Answer::No;
}

void QtPlatform::play(const std::string& path) {
  auto it = sounds_.find(path);
  if (it == sounds_.end()) {
    std::unique_ptr<QSoundEffect> effect;
    const QString file = toQString(path);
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

std::string QtPlatform::programFolder() const { return QCoreApplication::applicationDirPath().toStdString(); }

void QtPlatform::quit() {
  QApplication::closeAllWindows();
  QCoreApplication::quit();
}

}  // namespace ui::qt
