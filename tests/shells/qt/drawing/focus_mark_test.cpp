// Where the keyboard is shows as plainly on an answer box and on the ordering
// drill's count options as on a button: the broad mark of dashes runs round
// the whole control.

#include <QImage>
#include <QLineEdit>
#include <QMenuBar>

#include "shells/qt/support/e2e_fixture.h"

namespace {

using testing_support::ScriptedRandom;

// Whether each of the four edges of `image` carries a band `breadth` broad
// that is at least a third black, as the dashes of the focus mark are.
bool dashedAllRound(const QImage& image, int breadth) {
  const auto blackShare = [&](const QRect& band) {
    int black = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
      for (int x = band.left(); x <= band.right(); ++x) black += image.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
    return double(black) / (band.width() * band.height());
  };
  const int w = image.width(), h = image.height();
  const QRect bands[] = {
      {0, 0, w, breadth}, {0, h - breadth, w, breadth}, {0, 0, breadth, h}, {w - breadth, 0, breadth, h}};
  for (const QRect& band : bands)
    if (blackShare(band) < 1.0 / 3) return false;
  return true;
}

QImage drawn(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

class FocusMarkThroughQt : public qt_testing::ExerciseThroughQt {};

TEST_F(FocusMarkThroughQt, TheAnswerBoxShowsTheBroadMarkWhileItHasTheKeyboard) {
  openFromMenu("Command18", {0.0, ScriptedRandom::value(4, 10, 1)});
  // Offscreen, a widget has the keyboard only in the active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window()));
  auto* box = widget<QLineEdit>("Text1");
  ASSERT_TRUE(box->hasFocus());
  const int breadth = ui::qt::focusBreadth(*box);
  QTest::keyClicks(box, "10");
  EXPECT_TRUE(dashedAllRound(drawn(box), breadth));
  // The text keeps out of the band, so the mark never covers a digit.
  const QRect text = box->contentsRect().marginsRemoved(box->textMargins());
  EXPECT_GE(text.left(), breadth);
  EXPECT_GE(text.top(), breadth);
  EXPECT_LE(text.right(), box->width() - 1 - breadth);

  box->clearFocus();  // the keyboard elsewhere
  ASSERT_FALSE(box->hasFocus());
  EXPECT_FALSE(dashedAllRound(drawn(box), breadth));
}

TEST_F(FocusMarkThroughQt, TheCountOptionsShowTheMarkRoundTheWholeOption) {
  openOrderingDrill();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window()));
  QMenuBar* bar = host.windowOf(current())->menuBar();
  ASSERT_NE(bar, nullptr);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().at(1)).center());
  ASSERT_TRUE(widget<QWidget>("EtNumeri")->isVisible());
  QWidget* chosen = QApplication::focusWidget();
  ASSERT_NE(chosen, nullptr);
  ASSERT_TRUE(chosen->objectName().startsWith("Option3D1")) << chosen->objectName().toStdString();
  EXPECT_TRUE(dashedAllRound(drawn(chosen), ui::qt::focusBreadth(*chosen)));
}

}  // namespace
