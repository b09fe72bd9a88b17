// What the screens look like, read back from the pixels of the real widgets:
// the faces of coloured buttons, the bin's border, the focus mark beside the
// caption.

#include <QImage>

#include "shells/qt/support/e2e_fixture.h"
#include "shells/qt/widgets/wrapped_text.h"

namespace {

using testing_support::ScriptedRandom;
using ui::qt::CaptionButton;

// The pixels a button's caption is drawn on, a pixel more all round for the
// antialiased edges of the strokes.
QRect captionPixels(CaptionButton& button) {
  const QFontMetrics metrics(button.captionFont());
  return metrics.boundingRect(button.captionRect(), Qt::AlignCenter | ui::qt::kWrapFlags, button.caption())
      .adjusted(-1, -1, 1, 1);
}

struct FacedButton {
  const char* menuButton;
  const char* button;
  QColor face;
  QColor caption;
};

class ButtonFaces : public qt_testing::ExerciseThroughQt,
                    public ::testing::WithParamInterface<FacedButton> {};

// Inside the bevel's edge every pixel off the caption is the face colour
// itself, and the caption is drawn in the colour that reads best on it.
TEST_P(ButtonFaces, ShowTheirOwnColourFlatWithTheCaptionThatReadsBest) {
  const FacedButton& c = GetParam();
  openFromMenu(c.menuButton, {0.0, ScriptedRandom::value(3, 10)});
  auto* button = widget<CaptionButton>(c.button);
  button->clearFocus();  // the mark is no part of the face
  const QImage image = button->grab().toImage();
  const QRect face = button->rect().adjusted(3, 3, -3, -3);
  const QRect caption = captionPixels(*button);
  int other = 0, inCaptionColour = 0;
  for (int y = face.top(); y <= face.bottom(); ++y)
    for (int x = face.left(); x <= face.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (caption.contains(x, y))
        inCaptionColour += pixel == c.caption ? 1 : 0;
      else
        other += pixel == c.face ? 0 : 1;
    }
  EXPECT_EQ(other, 0);
  EXPECT_GT(inCaptionColour, 20);
}

INSTANTIATE_TEST_SUITE_P(
    UnitSquareBuilders, ButtonFaces,
    ::testing::Values(FacedButton{"Command2", "BottoneUnita", QColor(0x0000FF), Qt::white},
                      FacedButton{"Command3", "BottoneUnita", QColor(0x0000FF), Qt::white},
                      FacedButton{"Command3", "BottoneDecine", QColor(0xFF0000), Qt::black}));

class LooksThroughQt : public qt_testing::ExerciseThroughQt {};

TEST_F(LooksThroughQt, TheBinOfReachANumberHasItsSingleBorder) {
  openFromMenu("Command27", {0.0, ScriptedRandom::value(2, 11), ScriptedRandom::value(1, 11)});
  ASSERT_EQ(current().name(), "Form28");
  QWidget* bin = widget<QWidget>("Image1");
  const QImage image = bin->grab().toImage();
  const QColor border = bin->palette().color(QPalette::WindowText);
  int off = 0;
  for (int x = 0; x < image.width(); ++x)
    off += (image.pixelColor(x, 0) != border) + (image.pixelColor(x, image.height() - 1) != border);
  for (int y = 0; y < image.height(); ++y)
    off += (image.pixelColor(0, y) != border) + (image.pixelColor(image.width() - 1, y) != border);
  EXPECT_EQ(off, 0);
  // One pixel broad: the picture starts inside it.
  EXPECT_NE(image.pixelColor(image.width() / 2, 1), border);
}

// The focus mark on the first menu button, whose caption fills it, leaves
// every pixel of the caption as it is, on a small display and on a 4K one.
TEST_F(LooksThroughQt, TheFocusMarkNeverCoversACaption) {
  for (const QSize display : {QSize(1366, 768), QSize(1920, 1080), QSize(3840, 2160)}) {
    SCOPED_TRACE(display.width());
    host.window().setWindowState(Qt::WindowNoState);
    host.window().resize(display);
    if (!program.navigator().current()) {
      random.script({0.0, 0.0});
      program.Main();
      QTest::mouseClick(widget<CaptionButton>("Command1"), Qt::LeftButton);
    }
    ASSERT_EQ(current().name(), "FormMenu");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window()));
    auto* button = widget<CaptionButton>("Command2");
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    const QImage focused = button->grab().toImage();
    button->clearFocus();
    const QImage plain = button->grab().toImage();
    EXPECT_NE(focused, plain);  // the mark shows
    const QRect caption = captionPixels(*button) & button->rect();
    EXPECT_EQ(focused.copy(caption), plain.copy(caption));
  }
}

}  // namespace
