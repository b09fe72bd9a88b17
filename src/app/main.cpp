// Quorina: the program's entry point, the one place where the core meets Qt.

#include <QApplication>

#include "app/programma.h"
#include "ui/qt/application.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_platform.h"
#include "ui/random.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  ui::qt::configureApplication(application);

  ui::ClockRandom random;
  ui::qt::QtPlatform platform;
  ui::qt::QtHost host;
  quorina::Programma program(random, platform, &host);
  host.setDispatch([&program](ui::Screen& screen, const ui::Event& event) {
    return program.navigator().dispatch(screen, event);
  });

  program.Main();
  return QApplication::exec();
}
