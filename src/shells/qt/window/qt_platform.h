#pragma once
// The outside world through Qt: message boxes, sound and quitting; and where
// the program's sounds are kept.

#include <QPointer>
#include <QWidget>
#include <string>

#include "core/model/platform.h"
#include "shells/qt/modules/sound_module.h"

namespace ui::qt {

// The file of one of the program's sounds ("si1" ... "no"), for a program
// started from programFolder: in "suoni" beside it (a build), unless only the
// installed folder (share/quorina/suoni of the same prefix) exists. An
// unknown name has no file: empty.
std::string SoundFile(const std::string& programFolder, const std::string& sound);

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
  void play(const std::string& sound) override;
  // Plays a WAV file given by its path, the same way.
  void playFile(const std::string& path);
  // The folder the program was started from, without a trailing separator.
  std::string programFolder() const;
  void quit() override;

 private:
  // Shows the box until it is answered; returns the button pressed.
  Answer showBox(const Message& message);

  SoundModule sounds_;
  QPointer<QWidget> window_;
};

}  // namespace ui::qt
