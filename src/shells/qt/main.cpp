// Quorina: the program's entry point.

#include <QApplication>
#include <QProcessEnvironment>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "build_settings.h"
#include "core/app/command_line.h"
#include "shells/qt/start/application.h"
#include "shells/qt/start/avvio_qt.h"
#include "shells/qt/start/failed_start.h"
#include "shells/qt/start/single_instance.h"

int main(int argc, char** argv) {
  // The version and the usage answer on the terminal, without a display.
  if (auto answer = quorina::InformationRequested({argv + 1, argv + argc}))
    return quorina::Tell(*answer, std::cout, std::cerr);
  // Without a display Qt gives up while still taking its own options out of
  // argv; what it has left by then gets the usage rather than Qt's abort.
  auto refuse = [](std::vector<std::string> leftover) {
    quorina::TakeVoiceOption(leftover);
    if (auto answer = quorina::UnknownArguments(leftover))
      return quorina::Tell(*answer, std::cout, std::cerr);
    return quorina::Tell(quorina::NoDisplay(), std::cout, std::cerr);
  };
  auto failedStart = std::make_unique<ui::qt::ArgumentsOnFailedStart>(argc, argv, refuse);
  QApplication application(argc, argv);  // takes Qt's own options out of argv
  failedStart.reset();
  std::vector<std::string> leftover(argv + 1, argv + argc);
  const bool voice = quorina::TakeVoiceOption(leftover);
  if (auto answer = quorina::UnknownArguments(leftover)) return quorina::Tell(*answer, std::cout, std::cerr);
  ui::qt::configureApplication(application);
  QGuiApplication::setDesktopFileName(QString::fromUtf8(quorina::build::kIdApplicazione));

  // A copy already running for this user and display comes to the front instead.
  ui::qt::SingleInstance instance(
      ui::qt::SingleInstance::socketPathFor(QProcessEnvironment::systemEnvironment()));
  if (instance.handOverToRunningCopy()) return 0;
  QObject::connect(&instance, &ui::qt::SingleInstance::raiseRequested, &ui::qt::raiseApplicationWindows);
  return quorina::EseguiSuQt(voice);
}
