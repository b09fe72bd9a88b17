// The comparison, ordering, neighbour and number-line drills through real
// widgets: signs and numbers clicked with the mouse, the count chosen from the
// screen's own menu, answers typed on the keyboard.

#include <QLineEdit>
#include <QMenuBar>

#include "shells/qt/support/e2e_fixture.h"

namespace {

using testing_support::ScriptedRandom;
using ui::qt::CaptionButton;

class SequenceThroughQt : public qt_testing::ExerciseThroughQt {
 protected:
  QString labelText(const std::string& name, int index) { return widget<QLabel>(name, index)->text(); }
  void clickIndexed(const std::string& name, int index) {
    QTest::mouseClick(widget<QWidget>(name, index), Qt::LeftButton);
  }
  void typeAnswer(const QString& text) {
    auto* box = widget<QLineEdit>("Text1");
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }
  // Where a widget stands in its window.
  static QRect inWindow(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }
};

TEST_F(SequenceThroughQt, ComparingWithTheSignButtons) {
  openFromMenu("Command13", {ScriptedRandom::value(7, 11), ScriptedRandom::value(3, 11), 0.0});
  ASSERT_EQ(current().name(), "Form15");
  EXPECT_EQ(labelText("EtNumero", 0), "7");
  EXPECT_EQ(labelText("EtNumero", 1), "3");

  clickIndexed("Comando", 1);  // "<"
  EXPECT_EQ(text("EtichettaErrati"), " 1");
  clickIndexed("Comando", 0);  // ">"
  EXPECT_EQ(text("EtichettaEsatti"), " 1");
  auto* sign = widget<QLabel>("Label3");
  EXPECT_TRUE(sign->isVisible());
  EXPECT_EQ(sign->text(), ">");
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(widget<QWidget>("Comando", i)->isEnabled());

  random.script({ScriptedRandom::value(4, 11), ScriptedRandom::value(4, 11), 0.0});
  click("BottoneAvanti");
  EXPECT_FALSE(sign->isVisible());
  EXPECT_EQ(labelText("EtNumero", 0), "4");
  clickIndexed("Comando", 2);  // "="
  EXPECT_EQ(text("EtichettaEsatti"), " 2");
}

TEST_F(SequenceThroughQt, OrderingAfterChoosingTheCountFromTheMenu) {
  openOrderingDrill();  // 5, 2, 9, 0, 7, 3, 10
  ASSERT_EQ(current().name(), "Form16");
  QWidget* window = widget<QWidget>("ComandoNumero", 0)->window();
  EXPECT_EQ(window->windowTitle(), "Ordina i numeri dal minore al maggiore ");

  clickIndexed("ComandoNumero", 3);  // 0
  EXPECT_EQ(labelText("EtNumero", 0), "0");

  QMenuBar* bar = host.windowOf(current())->menuBar();
  ASSERT_NE(bar, nullptr);
  QAction* choose = bar->actions().at(1);
  EXPECT_EQ(choose->text(), "Scegli quanti numeri da ordinare        ");
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(choose).center());
  auto* frame = widget<QWidget>("EtNumeri");
  ASSERT_TRUE(frame->isVisible());
  for (int i = 0; i < 7; ++i) {
    const QRect button = inWindow(widget<QWidget>("ComandoNumero", i));
    EXPECT_TRUE(inWindow(frame).contains(button));
    const QWidget* onTop = window->childAt(button.center());
    ASSERT_NE(onTop, nullptr);
    EXPECT_FALSE(onTop->objectName().startsWith("ComandoNumero"));
  }

  // The option already chosen closes the frame too, with a new exercise.
  random.script({0.0});
  for (int n : {6, 1, 8, 4, 10, 0, 3, 9, 2, 7, 5}) random.scriptDraw(n, 11);
  clickIndexed("Option3D1", 4);
  EXPECT_FALSE(frame->isVisible());
  EXPECT_FALSE(widget<QWidget>("EtNumero", 0)->isVisible());
  EXPECT_EQ(widget<CaptionButton>("ComandoNumero", 0)->caption(), "6");

  for (int i : {5, 1, 6, 3, 0, 2, 4}) clickIndexed("ComandoNumero", i);  // 0 1 3 4 6 8 10
  EXPECT_EQ(text("EtichettaEsatti"), " 1");
  EXPECT_EQ(labelText("EtNumero", 6), "10");
  EXPECT_TRUE(widget<QWidget>("BottoneAvanti")->isEnabled());
}

TEST_F(SequenceThroughQt, TypingTheNumberAfter) {
  openFromMenu("Command15", {ScriptedRandom::value(9, 10, 1), 0.0});
  ASSERT_EQ(current().name(), "Form18");
  EXPECT_EQ(text("EtichettaNumero"), " 8 ___");
  typeAnswer("8");
  EXPECT_EQ(text("EtichettaErrati"), " 1");
  auto* box = widget<QLineEdit>("Text1");
  QTest::keyClick(box, Qt::Key_Backspace);
  typeAnswer("9");
  EXPECT_EQ(text("EtichettaEsatti"), " 1");
  EXPECT_EQ(text("EtichettaNumero"), " 8  9");
  EXPECT_FALSE(box->isEnabled());
}

// A number of a number line: the tick it stands over, its text, and how far
// left of the tick its left edge lies in twips of the design.
struct TickNumber {
  int tick;
  int number;
  int twipsLeftOfTick;
};

class NumberLineThroughQt : public SequenceThroughQt {
 protected:
  // Each number is as large as its text, its left edge a fixed distance left of
  // its tick (ticks stand 840 twips apart), and it ends above the tick.
  void expectNumbers(const std::vector<TickNumber>& numbers) {
    const double pixelsPerTwip = (inWindow(widget<QWidget>("Line2", 1)).center().x() -
                                  inWindow(widget<QWidget>("Line2", 0)).center().x()) /
                                 840.0;
    for (const TickNumber& n : numbers) {
      SCOPED_TRACE(n.tick);
      auto* number = widget<QLabel>("Label3", n.tick);
      ASSERT_TRUE(number->isVisible());
      EXPECT_EQ(number->text(), QString(" %1").arg(n.number));
      const QRect mark = inWindow(widget<QWidget>("Line2", n.tick));
      const QRect box = inWindow(number);
      const QFontMetrics metrics(number->font());
      EXPECT_NEAR(box.left(), mark.center().x() - n.twipsLeftOfTick * pixelsPerTwip, 1.5);
      EXPECT_EQ(box.width(), metrics.horizontalAdvance(number->text()));
      EXPECT_EQ(box.height(), metrics.height());
      EXPECT_LE(box.bottom(), mark.top());
    }
  }
};

TEST_F(NumberLineThroughQt, FromZeroToTenTheNumbersStandWhereTheDesignPutsThem) {
  // The reference tick 10 (a tall one, with a larger number), tick 3 asked.
  openFromMenu("Command28", {ScriptedRandom::value(10, 11), ScriptedRandom::value(3, 11)});
  ASSERT_EQ(current().name(), "Form23");
  typeAnswer("3");
  ASSERT_EQ(text("EtichettaEsatti"), " 1");
  expectNumbers({{3, 3, 90}, {10, 10, 105}});
}

TEST_F(NumberLineThroughQt, FromAnyStartTheNumbersStandWhereTheDesignPutsThem) {
  // The reference tick 2, the line from 1, tick 4 asked.
  openFromMenu("Command30",
               {ScriptedRandom::value(2, 6), ScriptedRandom::value(1, 6), ScriptedRandom::value(4, 6)});
  ASSERT_EQ(current().name(), "Form24");
  typeAnswer("5");
  ASSERT_EQ(text("EtichettaEsatti"), " 1");
  expectNumbers({{2, 3, 105}, {4, 5, 105}});
}

}  // namespace
