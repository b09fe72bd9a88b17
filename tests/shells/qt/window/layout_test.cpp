// The design scaled uniformly into the window, centred, and the menu bar
// above it.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

#include "shells/qt/support/shell_fixture.h"
#include "shells/qt/widgets/control_widgets.h"

namespace qt_testing {
namespace {

using LayoutTest = ShellTest;

// Two window shapes, so that each dimension limits the scale once: height at 800 by 600, width at
// 400 by 600.
TEST_F(LayoutTest, TheDesignIsScaledByOneFactorAndCentred) {
  open(1000, 1000, [](TestScreen& s) {
    s.add(ui::button({"Bottone"}, "b", {100, 200, 300, 400}, ui::arial(12)));
    s.add(ui::frame({"Cornice"}, "cornice", {500, 500, 400, 400}, ui::arial(8)));
    ui::Control inside = ui::option({"Scelta", 0}, "sì", {50, 100, 200, 100}, ui::arial(8));
    // Placed inside the frame, so its coordinates count from the frame's corner.
    inside.parent = "Cornice";
    s.add(inside);
  });
  // A maximised or full-screen window need not take the size asked for, so it is made normal
  // first.
  host.window().setWindowState(Qt::WindowNoState);
  host.window().resize(800, 600);
  // 600 px for 1000 twips (0.6 px per twip), centred across the 800 px width.
  auto* button = widget<ui::qt::CaptionButton>("Bottone");
  ASSERT_NE(button, nullptr);
  // The 600 px square leaves 200 px across, 100 on each side. The button's 100 twips add 60; its
  // 200 twips down give 120, with no margin above.
  EXPECT_EQ(button->mapTo(&window(), QPoint(0, 0)), QPoint(100 + 60, 120));
  EXPECT_EQ(button->size(), QSize(180, 240));
  EXPECT_EQ(button->font().pixelSize(), 144);  // 12 points = 240 twips
  auto* option = widget<QRadioButton>("Scelta", 0);
  ASSERT_NE(option, nullptr);
  EXPECT_EQ(option->parentWidget(), widget<QWidget>("Cornice"));
  // 50, 100, 200 and 100 twips times 0.6; neither the margin nor the frame's own 300 px offset
  // enters.
  EXPECT_EQ(option->geometry(), QRect(30, 60, 120, 60));

  // A narrower window: 0.4 px per twip, centred down the height.
  host.window().resize(400, 600);
  // Now 200 px are spare in height, 100 above: 200 twips down add 80, and 100 twips across give
  // 40. The same widget is read again, so it must have been moved, not replaced.
  EXPECT_EQ(button->mapTo(&window(), QPoint(0, 0)), QPoint(40, 100 + 80));
  EXPECT_EQ(button->size(), QSize(120, 160));
  EXPECT_EQ(button->font().pixelSize(), 96);
}

TEST_F(LayoutTest, TheMenuBarKeepsCaptionsAndCheckMarksAndSendsCommands) {
  open(1000, 1000, [](TestScreen& s) {
    s.addMenu({"MenuAzzera", "Azzera conteggio   ", false, true, true, {}});
    s.addMenu({"MenuLista",
               "Lista",
               false,
               true,
               true,
               {{"MenuUno", "uno", true, true, true, {}}, {"MenuDue", "due", false, true, true, {}}}});
    s.addMenu({"mnuEsci", "Esci", false, true, true, {}});
    s.add(ui::button({"Bottone"}, "b", {0, 0, 1000, 1000}, ui::arial(12)));
    // Only the screen's model is changed here; the marks in the real menu have to follow by
    // themselves.
    s.clickAction = [](TestScreen& self, const ui::ControlId&) {
      self.menuItem("MenuUno").checked = false;
      self.menuItem("MenuDue").checked = true;
    };
  });
  QMenuBar* bar = window().menuBar();
  ASSERT_NE(bar, nullptr);
  const QList<QAction*> top = bar->actions();
  ASSERT_EQ(top.size(), 3);
  EXPECT_EQ(top[0]->text(), "Azzera conteggio   ");
  EXPECT_EQ(top[2]->text(), "Esci");
  ASSERT_NE(top[1]->menu(), nullptr);
  const QList<QAction*> list = top[1]->menu()->actions();
  ASSERT_EQ(list.size(), 2);
  EXPECT_TRUE(list[0]->isChecked());
  EXPECT_FALSE(list[1]->isChecked());
  // The design starts below the bar.
  EXPECT_EQ(window().canvas()->geometry().top(), bar->geometry().bottom() + 1);

  QTest::mouseClick(widget<QWidget>("Bottone"), Qt::LeftButton);
  // These are the actions fetched before the click, so the marks must change on them and not on a
  // rebuilt menu.
  EXPECT_FALSE(list[0]->isChecked());
  EXPECT_TRUE(list[1]->isChecked());

  // An entry of the bar has no widget of its own, so the click is aimed at the middle of its area.
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top[2]).center());
  ASSERT_FALSE(screen().events.empty());
  // The log already holds the button's click; the menu command is the latest entry.
  EXPECT_EQ(screen().events.back().type, ui::EventType::Menu);
  EXPECT_EQ(screen().events.back().menu, "mnuEsci");
}

}  // namespace
}  // namespace qt_testing
