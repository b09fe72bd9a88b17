// The program's one window: each screen is a page in it, the page shown gives
// the window its title, and a screen with a window frame shows its title in a
// strip of ours above the menu bar, window manager or not.

#include <QApplication>
#include <QFontInfo>
#include <QMenuBar>
#include <QTest>

#include "core/model/controls.h"
#include "shells/qt/support/shell_fixture.h"
#include "shells/qt/window/title_strip.h"

namespace qt_testing {
namespace {

class ShellWindowTest : public ShellTest {
 protected:
  // A screen with the given frame and title, a menu bar and one button that
  // renames it.
  TestScreen& openFramed(ui::BorderStyle border, const std::string& title) {
    return open(1000, 1000, [border, title](TestScreen& s) {
      s.properties().border = border;
      s.properties().title = title;
      s.addMenu(ui::menuCommand("mnuEsci", "Esci"));
      s.add(ui::button({"Rinomina"}, "rinomina", {0, 0, 1000, 1000}, ui::arial(12)));
      s.clickAction = [](TestScreen& self, const ui::ControlId&) {
        self.properties().title = "Ordina i numeri";
      };
    });
  }
};

TEST_F(ShellWindowTest, AFramedScreenShowsItsTitleAboveTheMenuBarAndTheDesignBelowBoth) {
  for (const auto border : {ui::BorderStyle::FixedSingle, ui::BorderStyle::FixedDialog}) {
    openFramed(border, "Trova il numero che manca");
    ui::qt::TitleStrip* strip = window().titleStrip();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->title(), "Trova il numero che manca");
    EXPECT_EQ(host.window().windowTitle(), "Trova il numero che manca");

    const QRect stripArea = strip->geometry();
    const QRect barArea = window().menuBar()->geometry();
    EXPECT_EQ(stripArea.top(), 0);
    EXPECT_EQ(stripArea.width(), window().width());
    EXPECT_GE(stripArea.height(), strip->fontMetrics().height());
    EXPECT_EQ(barArea.top(), stripArea.bottom() + 1);
    EXPECT_EQ(window().canvas()->geometry().top(), barArea.bottom() + 1);
    // The square design fills the height left below the bands.
    EXPECT_EQ(widget<QWidget>("Rinomina")->height(), window().canvas()->height());
    navigator.close(screen());
  }
}

TEST_F(ShellWindowTest, TheTitleIsLargerOnALargerDisplay) {
  openFramed(ui::BorderStyle::FixedSingle, "Trova il numero che manca");
  host.window().setWindowState(Qt::WindowNoState);
  host.window().resize(1024, 768);
  const int small = window().titleStrip()->font().pixelSize();
  host.window().resize(3840, 2160);
  const int large = window().titleStrip()->font().pixelSize();
  EXPECT_GE(small, QFontInfo(QApplication::font()).pixelSize());
  EXPECT_GT(large, 2 * small);
  EXPECT_GT(window().titleStrip()->height(), large);
  EXPECT_EQ(window().menuBar()->geometry().top(), window().titleStrip()->height());
}

TEST_F(ShellWindowTest, ATitleSetAtRunTimeReachesTheStripAndTheWindow) {
  openFramed(ui::BorderStyle::FixedDialog, "");
  QTest::mouseClick(widget<QWidget>("Rinomina"), Qt::LeftButton);
  EXPECT_EQ(window().titleStrip()->title(), "Ordina i numeri");
  EXPECT_EQ(host.window().windowTitle(), "Ordina i numeri");
}

TEST_F(ShellWindowTest, AFramelessScreenHasNoTitleStrip) {
  openFramed(ui::BorderStyle::None, "Scrivi il numero seguente");
  EXPECT_EQ(window().titleStrip(), nullptr);
  EXPECT_EQ(window().menuBar()->geometry().top(), 0);
  EXPECT_EQ(host.window().windowTitle(), "Scrivi il numero seguente");
}

TEST_F(ShellWindowTest, TheNewScreenIsShownBeforeTheOldOneClosesInTheSameWindow) {
  TestScreen& first = openFramed(ui::BorderStyle::None, "primo");
  ui::qt::ScreenPage* firstPage = &window();
  // The button opens the next screen and closes its own, as the menu does.
  first.clickAction = [this](TestScreen& self, const ui::ControlId&) {
    build_ = [](TestScreen& s) { s.properties().title = "secondo"; };
    navigator.show("Prova");
    EXPECT_EQ(host.window().shownPage(), host.pageOf(*navigator.current()));
    EXPECT_EQ(host.openPages(), 2u);
    navigator.close(self);
  };
  QTest::mouseClick(widget<QWidget>("Rinomina"), Qt::LeftButton);

  EXPECT_EQ(host.openPages(), 1u);
  EXPECT_NE(&window(), firstPage);
  EXPECT_EQ(host.window().shownPage(), &window());
  EXPECT_EQ(window().parentWidget(), &host.window());
  EXPECT_EQ(host.window().windowTitle(), "secondo");
}

}  // namespace
}  // namespace qt_testing
