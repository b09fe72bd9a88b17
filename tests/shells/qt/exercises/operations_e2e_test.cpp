// The addition and subtraction drills through real widgets: the missing
// number typed on the keyboard, number buttons clicked, squares dragged.

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <vector>

#include "shells/qt/support/e2e_fixture.h"

namespace {

using testing_support::ScriptedRandom;

class OperationsThroughQt : public qt_testing::ExerciseThroughQt {};

TEST_F(OperationsThroughQt, TypingTheMissingSumAndEnter) {
  // Form26, first question: N = 7, A = 4.
  openFromMenu("Command5", {0.0, ScriptedRandom::value(7, 7, 4), ScriptedRandom::value(4, 7)});
  ASSERT_EQ(current().name(), "Form26");
  EXPECT_EQ(text("EtichettaNumero"), " 3 +  4 = _________");
  auto* box = widget<QLineEdit>("Text1");
  EXPECT_EQ(box->window()->focusWidget(), box);  // the window may not be active offscreen

  QTest::keyClicks(box, "8");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(text("EtichettaErrati"), " 1");
  EXPECT_EQ(box->text(), "8");

  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, "7");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(text("EtichettaEsatti"), " 1");
  EXPECT_EQ(text("EtichettaNumero"), " 3 +  4 =  7");
  EXPECT_FALSE(box->isEnabled());
  auto* avanti = widget<ui::qt::CaptionButton>("BottoneAvanti");
  EXPECT_TRUE(avanti->isVisible());
  EXPECT_TRUE(avanti->isEnabled());

  random.script({0.0, ScriptedRandom::value(5, 7, 4), ScriptedRandom::value(1, 5)});
  click("BottoneAvanti");
  EXPECT_EQ(text("EtichettaNumero"), " 4 +  1 = _________");
  EXPECT_TRUE(box->isEnabled());
  EXPECT_EQ(box->text(), "");
  EXPECT_FALSE(avanti->isEnabled());
}

class NumberButtonsThroughQt : public qt_testing::ExerciseThroughQt {
 protected:
  void clickNumber(int number) {
    QTest::mouseClick(widget<ui::qt::CaptionButton>("Bottone", number), Qt::LeftButton);
  }
  int shown(const std::string& name, int count) {
    int visible = 0;
    for (int i = 0; i < count; ++i) visible += widget<QWidget>(name, i)->isVisible() ? 1 : 0;
    return visible;
  }
};

TEST_F(NumberButtonsThroughQt, MakingTenWithTheMouseAndGoingOnWithSpace) {
  openFromMenu("Command17", {0.0, ScriptedRandom::value(3, 10, 1)});
  ASSERT_EQ(current().name(), "Form25");
  auto* sentence = widget<QLabel>("EtNumero", 0);
  EXPECT_EQ(sentence->text(), " 3 + __ = 10 ");

  clickNumber(3);
  EXPECT_EQ(text("EtichettaErrati"), " 1");
  clickNumber(7);
  EXPECT_EQ(text("EtichettaEsatti"), " 1");
  EXPECT_EQ(sentence->text(), " 3 + 7 = 10 ");
  EXPECT_FALSE(widget<QWidget>("Bottone", 7)->isEnabled());

  auto* avanti = widget<ui::qt::CaptionButton>("BottoneAvanti");
  EXPECT_EQ(avanti->window()->focusWidget(), avanti);
  random.script({0.0, ScriptedRandom::value(3, 10, 1)});  // a repeat: one less
  QTest::keyClick(avanti, Qt::Key_Space);
  EXPECT_EQ(sentence->text(), " 2 + __ = 10 ");
  EXPECT_TRUE(widget<QWidget>("Bottone", 7)->isEnabled());
  EXPECT_FALSE(avanti->isEnabled());
}

TEST_F(NumberButtonsThroughQt, NumberBarsWithHelpAndTheMissingPart) {
  // Form22: 7 as 3 and 4, the second part missing.
  openFromMenu("Command24", {0.0, ScriptedRandom::value(7, 10, 1), ScriptedRandom::value(3, 7),
                             ScriptedRandom::value(2, 3, 1)});
  ASSERT_EQ(current().name(), "Form22");
  EXPECT_EQ(host.windowOf(current())->windowTitle(), "Trova il numero che manca");
  EXPECT_EQ(text("n1"), " 3");
  EXPECT_EQ(text("n2"), "?");
  EXPECT_EQ(text("n3"), " 7");
  // The bars are as long as their numbers: the two parts together make the whole.
  const QRect first = widget<QWidget>("n1")->geometry(), second = widget<QWidget>("n2")->geometry(),
              whole = widget<QWidget>("n3")->geometry();
  EXPECT_EQ(second.left(), first.right() + 1);
  EXPECT_EQ(second.right(), whole.right());
  EXPECT_NEAR(first.width() * 7.0 / whole.width(), 3.0, 0.1);

  click("Command3D1");
  EXPECT_EQ(shown("aiuto1", 21), 3);
  EXPECT_EQ(shown("aiuto2", 21), 4);
  EXPECT_EQ(shown("aiuto3", 21), 7);
  clickNumber(4);
  EXPECT_EQ(text("EtichettaEsatti"), " 1");
  EXPECT_TRUE(widget<QWidget>("Label3")->isVisible());
  EXPECT_EQ(text("Label3"), "7 - 3 = 4");

  random.script(
      {0.0, ScriptedRandom::value(2, 10, 1), ScriptedRandom::value(1, 2), ScriptedRandom::value(1, 3, 1)});
  click("BottoneAvanti");
  EXPECT_EQ(shown("aiuto1", 21) + shown("aiuto2", 21) + shown("aiuto3", 21), 0);
  EXPECT_FALSE(widget<QWidget>("Label3")->isVisible());
  EXPECT_EQ(text("n3"), "?");
}

class ReachANumberThroughQt : public qt_testing::ExerciseThroughQt {
 protected:
  QLabel* square(int i) { return widget<QLabel>("Unita", i); }
  // A real drag: press on the square, move the pointer to `at` on `onto`, release.
  void drag(int i, QWidget* onto, QPoint at) {
    QLabel* piece = square(i);
    QTest::mousePress(piece, Qt::LeftButton, {}, piece->rect().center());
    const QPoint end = piece->mapFromGlobal(onto->mapToGlobal(at));
    QMouseEvent move(QEvent::MouseMove, end, piece->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(piece, &move);
    QTest::mouseRelease(piece, Qt::LeftButton, {}, end);
  }
  // The squares that lie on the strip as drawn; none may lie on another.
  int onStrip() {
    const QRect strip = widget<QWidget>("picture1")->geometry();
    std::vector<QRect> seen;
    for (int i = 0; i < 10; ++i) {
      const QRect at = square(i)->geometry();
      if (!strip.contains(at)) continue;
      for (const QRect& other : seen) EXPECT_FALSE(other.intersects(at)) << "Unita(" << i << ")";
      seen.push_back(at);
    }
    return static_cast<int>(seen.size());
  }
};

TEST_F(ReachANumberThroughQt, DraggingSquaresWithTheMouseAndMovingThemWithSpace) {
  // Target 2, one square on the strip to begin with.
  openFromMenu("Command27", {0.0, ScriptedRandom::value(2, 11), ScriptedRandom::value(1, 11)});
  ASSERT_EQ(current().name(), "Form28");
  EXPECT_EQ(text("EtichettaNumero"), "2");
  QWidget* strip = widget<QWidget>("picture1");
  QWidget* bin = widget<QWidget>("Image1");
  EXPECT_EQ(onStrip(), 1);

  // The top square of the pile onto the far end of the strip: it lands on the
  // first free slot.
  drag(9, strip, {strip->width() - 10, strip->height() / 2});
  EXPECT_EQ(onStrip(), 2);
  EXPECT_NEAR(square(9)->x() - square(0)->x(), square(0)->x() - strip->x(), 1);
  // A square of the strip dropped on the strip again stays where it was.
  const QRect before = square(0)->geometry();
  drag(0, strip, {strip->width() - 10, 10});
  EXPECT_EQ(square(0)->geometry(), before);
  EXPECT_EQ(onStrip(), 2);
  EXPECT_EQ(host.windowOf(current())->dragGhost(), nullptr);

  // Onto the bin, and back with the keyboard.
  drag(0, bin, {10, 10});
  EXPECT_EQ(onStrip(), 1);
  EXPECT_TRUE(bin->geometry().contains(square(0)->geometry()));
  EXPECT_EQ(square(0)->focusPolicy(), Qt::StrongFocus);
  QTest::keyClick(square(0), Qt::Key_Space);
  EXPECT_EQ(square(0)->geometry(), before);
  EXPECT_EQ(onStrip(), 2);

  click("BottoneConferma");
  EXPECT_EQ(text("EtichettaEsatti"), " 1");
  EXPECT_TRUE(widget<QWidget>("ComandoIconaSi")->isVisible());
}

}  // namespace
