#pragma once
// The whole program through real widgets and real input events, with the
// random draws scripted so that a test knows which question comes.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/app/programma.h"
#include "core/support/scripted_random.h"
#include "shells/qt/widgets/control_widgets.h"
#include "shells/qt/window/qt_host.h"
#include "shells/qt/window/qt_platform.h"

namespace qt_testing {

class ExerciseThroughQt : public ::testing::Test {
 protected:
  ExerciseThroughQt() {
    platform.setWindow(&host.window());
    host.setDispatch([this](ui::Screen& screen, const ui::Event& event) {
      return program.navigator().dispatch(screen, event);
    });
  }
  ~ExerciseThroughQt() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  ui::Screen& current() {
    ui::Screen* screen = program.navigator().current();
    if (!screen) throw std::runtime_error("no screen is open");
    return *screen;
  }
  template <typename Widget>
  Widget* widget(const std::string& name, int index = -1) {
    auto* found = qobject_cast<Widget*>(host.widgetOf(current(), {name, index}));
    if (!found) throw std::runtime_error("no widget for " + name);
    return found;
  }
  QString text(const std::string& label) { return widget<QLabel>(label)->text(); }
  // How many of the first `count` members of a control array are on screen.
  int shownCount(const std::string& array, int count) {
    int shown = 0;
    for (int i = 0; i < count; ++i) shown += widget<QWidget>(array, i)->isVisible() ? 1 : 0;
    return shown;
  }

  // Start-up, then "Avvio" and the exercise's button, clicked with the mouse.
  // The title and the menu draw their colours before the exercise's `draws`.
  void openFromMenu(const std::string& button, std::initializer_list<double> draws) {
    random.script({0.0, 0.0});
    random.script(draws);
    program.Main();
    QTest::mouseClick(widget<ui::qt::CaptionButton>("Command1"), Qt::LeftButton);
    QTest::mouseClick(widget<ui::qt::CaptionButton>(button), Qt::LeftButton);
  }
  // The ordering drill from the menu. Loading draws two exercises; the
  // second, which shows, is 5, 2, 9, 0, 7, 3, 10.
  void openOrderingDrill() {
    random.script({0.0, 0.0});
    for (const auto& numbers : {std::vector<int>{1, 8, 4, 10, 0, 6, 3, 9, 2, 7, 5},
                                std::vector<int>{5, 2, 9, 0, 7, 3, 10, 1, 8, 6, 4}}) {
      random.script({0.0});
      for (int n : numbers) random.script({testing_support::ScriptedRandom::value(n, 11)});
    }
    program.Main();
    click("Command1");
    click("Command12");
  }
  void click(const std::string& button) {
    QTest::mouseClick(widget<ui::qt::CaptionButton>(button), Qt::LeftButton);
  }

  ui::qt::QtHost host;
  testing_support::ScriptedRandom random;
  ui::qt::QtPlatform platform;
  quorina::Programma program{random, platform, &host};
};

}  // namespace qt_testing
