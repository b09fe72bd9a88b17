// A message box shows itself as a box without any window manager: a frame of
// its own and its title on a strip across the top.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>

#include "shells/qt/support/e2e_fixture.h"
#include "shells/qt/support/message_box_answerer.h"
#include "shells/qt/window/title_strip.h"

namespace {

using testing_support::ScriptedRandom;

struct SeenBox {
  bool seen = false;
  bool frameless = false;
  QString title, stripTitle;
  bool stripOnTop = false;   // across the top, above the text and every button
  bool titleWhole = false;   // the strip is wide enough for the whole title
  bool edgesFramed = false;  // the four edges are drawn in the strip's colour
};

class MessageBoxFrame : public qt_testing::ExerciseThroughQt {
 protected:
  // Runs the screen's menu command `command` and looks at the box it brings up.
  SeenBox look(const QString& command) {
    SeenBox seen;
    qt_testing::lookAtEachBox(
        [&] {
          for (QAction* action : host.windowOf(current())->menuBar()->actions())
            if (action->text().startsWith(command)) action->trigger();
        },
        [&](QMessageBox& box) {
          seen.seen = true;
          seen.frameless = box.windowFlags().testFlag(Qt::FramelessWindowHint);
          seen.title = box.windowTitle();
          auto* strip = box.findChild<ui::qt::TitleStrip*>();
          if (!strip) return;
          seen.stripTitle = strip->title();
          const QRect at = strip->geometry();
          seen.stripOnTop = strip->isVisible() && at.top() < box.height() / 4;
          for (const QWidget* part : box.findChildren<QWidget*>()) {
            if (part == strip || !part->isVisible() || part->parentWidget() != &box) continue;
            if (part->geometry().top() <= at.bottom()) seen.stripOnTop = false;
          }
          seen.titleWhole = strip->sizeHint().width() <= at.width();
          const QImage image = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
          const QRgb edge = strip->palette().color(QPalette::Active, QPalette::Highlight).rgb();
          const int w = image.width(), h = image.height();
          seen.edgesFramed = image.pixel(0, h / 2) == edge && image.pixel(w - 1, h / 2) == edge &&
                             image.pixel(w / 2, h - 1) == edge && image.pixel(w / 2, 0) == edge;
        });
    return seen;
  }
};

TEST_F(MessageBoxFrame, TheBoxDrawsItsFrameAndTitleItself) {
  openFromMenu("Command18", {0.0, ScriptedRandom::value(4, 10, 1)});
  for (const QString& command : {QStringLiteral("Informazioni"), QStringLiteral("Esci")}) {
    SCOPED_TRACE(command.toStdString());
    const SeenBox box = look(command);
    ASSERT_TRUE(box.seen);
    EXPECT_TRUE(box.frameless);  // no second title from a window manager
    EXPECT_EQ(box.title, "Utilizzare i numeri entro il 10");
    EXPECT_EQ(box.stripTitle, box.title);
    EXPECT_TRUE(box.stripOnTop);
    EXPECT_TRUE(box.titleWhole);
    EXPECT_TRUE(box.edgesFramed);
  }
}

}  // namespace
