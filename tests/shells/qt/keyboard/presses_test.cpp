// One press of the hand is one press, through the real window: double and
// triple clicks on a sign with "prosegue automaticamente", and the second
// press of a double click landing on the page, menu bar or message box that
// the first press brought up.

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "shells/qt/support/e2e_fixture.h"
#include "shells/qt/support/message_box_answerer.h"

// The toolkit's own way in for mouse events from the window system, which
// QTest uses; called here with moments of our own.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);

namespace {

using testing_support::ScriptedRandom;

// A moment well after every click the tests made so far.
int nextMoment() { return QTest::lastMouseTimestamp + 1000; }

// A hand clicking `count` times from `start`, `gapMs` apart, each press held
// 30 ms; where each press lands is asked just before it, as the page under
// the hand may have changed.
void clickRun(QWindow* window, int start, int count, int gapMs, const std::function<QPoint(int)>& where) {
  for (int i = 0; i < count; ++i) {
    const QPoint at = where(i);
    const QPointF global = window->mapToGlobal(QPointF(at));
    const int pressed = start + i * gapMs;
    qt_handleMouseEvent(window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {},
                        pressed);
    qt_handleMouseEvent(window, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {},
                        pressed + 30);
    QCoreApplication::processEvents();
  }
  // Later clicks of the tests stand well apart from this run.
  QTest::lastMouseTimestamp = std::max(QTest::lastMouseTimestamp, start + count * gapMs + 1000);
}

QPoint centreIn(const QWidget* w, const QWidget* window) { return w->mapTo(window, w->rect().center()); }

class PressesThroughQt : public qt_testing::ExerciseThroughQt {
 protected:
  QWidget* shell() { return &host.window(); }
  QWindow* handle() { return host.window().windowHandle(); }

  // The comparison drill with "prosegue automaticamente": 7 and 3, and after
  // a right answer (its sound draws first) 4 and 4.
  void openComparisonGoingOn() {
    random.script({0.0, 0.0});
    program.Main();
    ASSERT_TRUE(QTest::qWaitForWindowActive(shell()));
    click("Command1");
    QTest::mouseClick(widget<QWidget>("Option1", 0), Qt::LeftButton);
    random.script({ScriptedRandom::value(7, 11), ScriptedRandom::value(3, 11), 0.0, 0.0,
                   ScriptedRandom::value(4, 11), ScriptedRandom::value(4, 11), 0.0});
    click("Command13");
    ASSERT_EQ(current().name(), "Form15");
  }

  // Runs `act`; any message box that comes up meanwhile is noted, left open
  // for `whileOpen`, and then closed with Escape's answer.
  struct Boxes {
    int seen = 0;
    int stillOpenAfter = 0;  // boxes open when `whileOpen` was done
    QString text;
  };
  Boxes watchBoxes(const std::function<void()>& act,
                   const std::function<void(QMessageBox&)>& whileOpen = {}) {
    Boxes boxes;
    boxes.seen = qt_testing::lookAtEachBox(act, [&](QMessageBox& box) {
      boxes.text = box.text();
      if (whileOpen) whileOpen(box);
      if (QApplication::activeModalWidget() == &box) ++boxes.stillOpenAfter;
    });
    return boxes;
  }
};

struct RunCase {
  const char* what;
  int clicks;
  int gapMs;
  const char* esatti;
  const char* errati;
};

class ClickRuns : public PressesThroughQt, public ::testing::WithParamInterface<RunCase> {};

// The right sign, clicked in a run: the next question (4 and 4) comes at once,
// under the hand, where ">" is wrong.
TEST_P(ClickRuns, OnTheRightSignAnswerAsTheHandMeant) {
  const RunCase& c = GetParam();
  openComparisonGoingOn();
  QWidget* greater = widget<QWidget>("Comando", 0);
  clickRun(handle(), nextMoment(), c.clicks, c.gapMs, [&](int) { return centreIn(greater, shell()); });
  EXPECT_EQ(text("EtichettaEsatti"), c.esatti) << c.what;
  EXPECT_EQ(text("EtichettaErrati"), c.errati) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Hands, ClickRuns,
                         ::testing::Values(RunCase{"a single click", 1, 0, " 1", "0"},
                                           RunCase{"a double click 120 ms apart", 2, 120, " 1", "0"},
                                           RunCase{"a triple click 90 ms apart", 3, 90, " 1", "0"},
                                           RunCase{"six clicks 300 ms apart", 6, 300, " 1", "0"},
                                           RunCase{"two clicks 600 ms apart: two answers", 2, 600, " 1",
                                                   " 1"}));

TEST_F(PressesThroughQt, TheSecondPressOnTheMenuBarOfThePageTheFirstOpenedOpensNothing) {
  random.script({0.0, 0.0});
  program.Main();
  ASSERT_TRUE(QTest::qWaitForWindowActive(shell()));
  click("Command1");
  QWidget* ordering = widget<QWidget>("Command12");
  const QPoint first = centreIn(ordering, shell());
  const Boxes boxes = watchBoxes([&] {
    clickRun(handle(), nextMoment(), 2, 120, [&](int i) {
      if (i == 0) return first;
      QMenuBar* bar = host.pageOf(current())->menuBar();
      for (QAction* command : bar->actions())
        if (command->text().startsWith(QStringLiteral("Informazioni")))
          return bar->mapTo(shell(), bar->actionGeometry(command).center());
      ADD_FAILURE() << "no Informazioni on the menu bar";
      return first;
    });
  });
  EXPECT_EQ(current().name(), "Form16");
  EXPECT_EQ(boxes.seen, 0) << boxes.text.toStdString();
}

TEST_F(PressesThroughQt, TheSecondPressOnTheBoxTheFirstOpenedAnswersNothing) {
  random.script({0.0, 0.0});
  program.Main();
  ASSERT_TRUE(QTest::qWaitForWindowActive(shell()));
  click("Command1");
  QWidget* esci = widget<QWidget>("Command1");  // asks "Vuoi uscire dal programma?"
  const QPoint first = centreIn(esci, shell());
  bool yesWasPressed = false;
  const int pressed = nextMoment();
  const Boxes boxes = watchBoxes([&] { clickRun(handle(), pressed, 1, 0, [&](int) { return first; }); },
                                 [&](QMessageBox& box) {
                                   // The hand's second press, 120 ms after the first, lands on "Sì".
                                   QAbstractButton* yes = box.buttons().front();
                                   for (QAbstractButton* b : box.buttons())
                                     if (b->text() == QStringLiteral("Sì")) yes = b;
                                   clickRun(box.windowHandle(), pressed + 120, 1, 0,
                                            [&](int) { return centreIn(yes, &box); });
                                   yesWasPressed = true;
                                 });
  EXPECT_TRUE(yesWasPressed);
  EXPECT_EQ(boxes.seen, 1);
  EXPECT_EQ(boxes.stillOpenAfter, 1);
  EXPECT_EQ(boxes.text, QStringLiteral("Vuoi uscire dal programma?"));
  EXPECT_FALSE(program.navigator().ended());
}

}  // namespace
