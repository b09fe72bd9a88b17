#pragma once
// The outside world through Qt: message boxes, sound, the program's folder
// and quitting.

#include <QPointer>
#include <QWidget>
#include <string>

#include "core/model/platform.h"
#include "shells/qt/modules/sound_module.h"

namespace ui::qt {

class QtPlatform : public Platform {
 public:
  QtPlatform();
  ~QtPlatform() override;
  QtPlatform(const QtPlatform&) = delete;
  QtPlatform& operator=(const QtPlatform&) = delete;

  // The window that message boxes are modal to.
  void setWindow(QWidget* window) { window_ = window; }

  // A modal box over the program's window (or the active one, when none was
  // given), with the Italian buttons "OK" or "Sì" and "No" ("Sì" is the
  // default, Escape answers "No"), answered before it returns.
  void ask(const Message& message, std::function<void(Answer)> answered) override;
  // Starts loading the sound player in the background, ahead of the first sound.
  void prepareSound() { sounds_.loadInBackground(); }
  // Each file is loaded once, on its first play, and never waited for.
  void play(const std::string& path) override;
  std::string programFolder() const override;
  void quit() override;

 private:
  // Shows the box until it is answered; returns the button pressed.
  Answer showBox(const Message& message);

  SoundModule sounds_;
  QPointer<QWidget> window_;
};

}  // namespace ui::qt
