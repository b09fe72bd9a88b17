// The Qt tests need one QApplication for the whole run; without a display
// they draw offscreen.

#include <gtest/gtest.h>

#include <QApplication>

#include "shells/qt/start/application.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ui::qt::configureApplication(application);
  return RUN_ALL_TESTS();
}
