// The window and its message boxes on a plain X server as under a window
// manager: the window follows its display when the display changes size, the
// keyboard comes back when a box closes, and a box grows with its text.

#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <vector>

#include "core/model/controls.h"
#include "shells/qt/support/message_box_answerer.h"
#include "shells/qt/support/shell_fixture.h"
#include "shells/qt/window/qt_platform.h"

namespace qt_testing {
namespace {

class WindowFollowsTest : public ShellTest {
 protected:
  // An answer box, and a button in the design's bottom right corner.
  void openBoxAndCorner() {
    open(4000, 3000, [](TestScreen& s) {
      s.add(ui::textBox({"Text1"}, "", {0, 0, 2000, 600}, ui::arial(18)));
      s.add(ui::button({"Esci"}, "Esci", {3000, 2400, 1000, 600}, ui::arial(12)));
    });
  }
  static QRect inWindow(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }
};

TEST_F(WindowFollowsTest, AFullScreenWindowTakesTheDisplaysNewSizeAndLaysThePageOutAgain) {
  openBoxAndCorner();
  ASSERT_TRUE(host.window().isFullScreen());
  QScreen* display = QGuiApplication::primaryScreen();
  const QRect before = display->geometry();
  for (const QRect after : {QRect(0, 0, 1280, 800), QRect(0, 0, 640, 400)}) {
    SCOPED_TRACE(after.width());
    // What the display reports when xrandr (or a projector) changes its size.
    emit display->geometryChanged(after);
    EXPECT_EQ(host.window().geometry(), after);
    EXPECT_EQ(window().geometry(), host.window().rect());
    // The corner button is laid out for the new size: inside it, near its corner.
    const QRect corner = inWindow(widget<QWidget>("Esci"));
    EXPECT_TRUE(host.window().rect().contains(corner));
    EXPECT_GT(corner.right(), after.width() * 3 / 4);
  }
  emit display->geometryChanged(before);
}

TEST_F(WindowFollowsTest, AWindowNotFullScreenKeepsItsSize) {
  openBoxAndCorner();
  host.window().setWindowState(Qt::WindowNoState);
  host.window().resize(1000, 700);
  QScreen* display = QGuiApplication::primaryScreen();
  emit display->geometryChanged(QRect(0, 0, 1280, 800));
  EXPECT_EQ(host.window().size(), QSize(1000, 700));
  emit display->geometryChanged(display->geometry());
}

TEST_F(WindowFollowsTest, TheKeyboardComesBackToTheWindowWhenAMessageBoxCloses) {
  openBoxAndCorner();
  host.window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window()));
  auto* box = widget<QLineEdit>("Text1");
  box->setFocus();
  ui::qt::QtPlatform messages;
  messages.setWindow(&host.window());
  MessageBoxAnswerer answerer("Sì");
  std::vector<ui::Answer> answers;
  messages.ask({"Vuoi tornare al menù?", "Utilizzare i numeri entro il 10", ui::MessageIcon::Question,
                ui::MessageButtons::YesNo},
               [&answers](ui::Answer answer) { answers.push_back(answer); });
  ASSERT_TRUE(answerer.answered());
  // The desktop's box is modal: its answer has come, once, by the time ask returns.
  EXPECT_EQ(answers, std::vector<ui::Answer>{ui::Answer::Yes});
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &host.window(); }, 1000));
  EXPECT_EQ(QApplication::focusWidget(), box);
}

TEST_F(WindowFollowsTest, AMessageBoxIconAndMarginsGrowWithItsText) {
  openBoxAndCorner();
  host.window().setWindowState(Qt::WindowNoState);
  struct Seen {
    int text, icon, room;
  };
  const auto askAt = [&](QSize display) {
    host.window().resize(display);
    ui::qt::QtPlatform messages;
    messages.setWindow(&host.window());
    MessageBoxAnswerer answerer("OK");
    messages.ask(
        {"Ciao", "Utilizzare i numeri entro il 10", ui::MessageIcon::Information, ui::MessageButtons::Ok},
        [](ui::Answer) {});
    EXPECT_TRUE(answerer.answered());
    return Seen{answerer.textPixels(), answerer.iconSide(), answerer.buttonRoom()};
  };
  const Seen small = askAt({1024, 768});
  const Seen large = askAt({3840, 2160});
  ASSERT_GT(large.text, 2 * small.text);
  // As many lines of text high, and as far from the edge in text sizes.
  for (const Seen& seen : {small, large}) {
    EXPECT_GE(seen.icon, 2 * seen.text);
    EXPECT_GE(seen.room, seen.text / 2);
  }
  EXPECT_GT(large.icon, 2 * small.icon);
}

}  // namespace
}  // namespace qt_testing
