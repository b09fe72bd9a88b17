// Quorina: the program's entry point.

#include <QApplication>

#include "app/avvio_qt.h"
#include "ui/qt/application.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  ui::qt::configureApplication(application);
  return quorina::EseguiSuQt();
}
