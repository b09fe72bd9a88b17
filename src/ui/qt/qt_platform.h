#pragma once
// The outside world through Qt: message boxes, sound, the program's folder
// and quitting.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <string>

#include "ui/platform.h"

class QSoundEffect;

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
  // default, Escape answers "No").
  Answer ask(const Message& message) override;
  // Each file is loaded once, on its first play, and never waited for.
  void play(const std::string& path) override;
  std::string programFolder() const override;
  void quit() override;

 private:
  std::map<std::string, std::unique_ptr<QSoundEffect>> sounds_;  // null: missing file
  QSoundEffect* playing_ = nullptr;
  QPointer<QWidget> window_;
};

}  // namespace ui::qt
