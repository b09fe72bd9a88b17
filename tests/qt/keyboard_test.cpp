// A child at the keyboard, through the whole program: the Enter that answers a
// message box, a stray Alt or F10, a click on a face, Enter on buttons, where
// the focus starts and how Tab goes; and the desktop's close.

#include <QtTest/qtestspontaneevent.h>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include "app/avvio_qt.h"
#include "qt/e2e_fixture.h"
#include "qt/message_box_answerer.h"
#include "ui/reading_order.h"

namespace {

using testing_support::ScriptedRandom;
using ui::qt::CaptionButton;

class KeyboardThroughQt : public qt_testing::ExerciseThroughQt {
 protected:
  // The abacus reader in digits, showing `shown` beads; its answer box has the focus.
  QLineEdit* openAbacusInDigits(int shown) {
    openFromMenu("Command18", {0.0, ScriptedRandom::value(shown, 10, 1)});
    EXPECT_EQ(current().name(), "Form14");
    auto* box = widget<QLineEdit>("Text1");
    EXPECT_EQ(focused(), box);
    return box;
  }
  QWidget* focused() { return host.window().focusWidget(); }
  ui::qt::ScreenPage& page() { return *host.pageOf(current()); }
  QAction* command(const QString& startsWith) {
    for (QAction* action : page().menuBar()->actions())
      if (action->text().startsWith(startsWith)) return action;
    throw std::runtime_error("no such command");
  }
  // Runs `act` (which brings up a message box) and presses Enter on the box's
  // button `button`: the key goes down in the box, which closes.
  void pressEnterOnMessageBox(const QString& button, const std::function<void()>& act) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      poll.stop();
      for (QAbstractButton* b : box->buttons())
        if (b->text() == button) {
          b->setFocus();
          QTest::keyPress(b, Qt::Key_Return);
          return;
        }
      box->reject();
    });
    poll.start(10);
    act();
  }
  // The page's widgets that Tab reaches, in the order Tab takes them from the first.
  std::vector<QWidget*> tabStops() {
    std::vector<QWidget*> stops;
    QWidget* w = page().canvas();
    for (int guard = 0; guard < 1000; ++guard) {
      w = w->nextInFocusChain();
      if (w == page().canvas()) break;
      if (page().canvas()->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
          (w->focusPolicy() & Qt::TabFocus))
        stops.push_back(w);
    }
    return stops;
  }
  // Whether widgets stand in reading order, by where they are on the page.
  bool inReadingOrder(const std::vector<QWidget*>& widgets) {
    std::vector<ui::Rect> places;
    for (QWidget* w : widgets) {
      const QRect r(w->mapTo(&page(), QPoint(0, 0)), w->size());
      places.push_back({r.left(), r.top(), r.width(), r.height()});
    }
    const auto order = ui::readingOrder(places);
    for (std::size_t i = 0; i < order.size(); ++i)
      if (order[i] != i) return false;
    return true;
  }
};

TEST_F(KeyboardThroughQt, TheEnterThatAnswersAMessageBoxIsNotAnAnswer) {
  QLineEdit* box = openAbacusInDigits(4);
  QTest::keyClicks(box, "7");
  QTest::keyClick(box, Qt::Key_Return);
  ASSERT_EQ(text("EtichettaErrati"), " 1");

  // Enter goes down on the box's button and comes up in the answer box.
  pressEnterOnMessageBox("OK", [&] { command("Informazioni")->trigger(); });
  EXPECT_EQ(focused(), box);
  QTest::keyRelease(box, Qt::Key_Return);
  EXPECT_EQ(text("EtichettaErrati"), " 1");

  pressEnterOnMessageBox("No", [&] { command("Esci")->trigger(); });
  ASSERT_EQ(current().name(), "Form14");
  QTest::keyRelease(box, Qt::Key_Return);
  EXPECT_EQ(text("EtichettaErrati"), " 1");
  EXPECT_EQ(box->text(), "7");

  // A key that goes down and up in the box still answers.
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(text("EtichettaErrati"), " 2");
}

TEST_F(KeyboardThroughQt, AStrayAltLeavesTheKeysWithTheChild) {
  QLineEdit* box = openAbacusInDigits(4);
  QTest::keyClick(box, '7');
  QTest::keyClick(box, Qt::Key_Return);
  QTest::keyClick(box, Qt::Key_Backspace);

  QTest::keyClick(box, Qt::Key_Alt);
  EXPECT_EQ(page().menuBar()->activeAction(), nullptr);
  EXPECT_EQ(focused(), box);
  random.script({0.0});  // the cheer
  QTest::keyClick(box, '4');
  EXPECT_EQ(box->text(), "4");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(text("EtichettaEsatti"), " 1");
  EXPECT_EQ(text("EtichettaErrati"), " 1");
}

TEST_F(KeyboardThroughQt, F10ShowsTheCommandsAndAnyOtherKeyGoesOnToTheAnswer) {
  QLineEdit* box = openAbacusInDigits(4);
  QTest::keyClick(box, Qt::Key_F10);
  auto* list = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  QStringList captions;
  for (QAction* action : list->actions())
    captions << action->text();  // no trailing blanks, which a list would elide
  EXPECT_EQ(captions, (QStringList{"Azzera conteggio", "Informazioni", "Esci"}));

  // The child types on: the list goes and the digit reaches the box; so does
  // an Enter before any command is chosen.
  QTest::keyClick(list, '4');
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(box->text(), "4");
  QTest::keyClick(box, Qt::Key_F10);
  list = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(list, nullptr);
  random.script({0.0});  // the cheer
  QTest::keyPress(list, Qt::Key_Return);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  QTest::keyRelease(box, Qt::Key_Return);  // the list has gone: the key comes up in the box
  EXPECT_EQ(text("EtichettaEsatti"), " 1");
}

TEST_F(KeyboardThroughQt, TheMenuKeyLetsTheAdultResetTheScore) {
  QLineEdit* box = openAbacusInDigits(4);
  QTest::keyClick(box, '7');
  QTest::keyClick(box, Qt::Key_Return);
  ASSERT_EQ(text("EtichettaErrati"), " 1");

  QTest::keyClick(box, Qt::Key_Menu);
  auto* list = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(list, nullptr);
  QTest::keyClick(list, Qt::Key_Down);
  ASSERT_NE(list->activeAction(), nullptr);
  EXPECT_EQ(list->activeAction()->text(), "Azzera conteggio");
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(text("EtichettaErrati"), "0");
  EXPECT_EQ(focused(), box);
}

TEST_F(KeyboardThroughQt, AClickOnAFaceLeavesTheKeyboardInTheAnswerBox) {
  QLineEdit* box = openAbacusInDigits(4);
  QTest::keyClick(box, '7');
  QTest::keyClick(box, Qt::Key_Return);
  auto* sad = widget<CaptionButton>("ComandoIconaNo");
  ASSERT_TRUE(sad->isVisible());
  QTest::mouseClick(sad, Qt::LeftButton);
  EXPECT_EQ(focused(), box);
  for (const char* face : {"ComandoIconaNo", "ComandoIconaSi"})
    EXPECT_EQ(widget<CaptionButton>(face)->focusPolicy(), Qt::NoFocus) << face;
  for (QWidget* stop : tabStops()) EXPECT_NE(stop, sad);
}

TEST_F(KeyboardThroughQt, EnterPressesButtonsAndTheFocusStartsWhereTheChildActs) {
  random.script({0.0, 0.0});
  program.Main();
  // Active, as on a desktop: a page going behind then hands its focus on.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window()));
  auto* avvio = widget<CaptionButton>("Command1");
  EXPECT_EQ(focused(), avvio);
  QTest::keyClick(avvio, Qt::Key_Return);
  ASSERT_EQ(current().name(), "FormMenu");

  // The menu reads row by row; its first button has the focus, and Enter opens it.
  const std::vector<QWidget*> stops = tabStops();
  ASSERT_GT(stops.size(), 28u);
  EXPECT_TRUE(inReadingOrder(stops));
  EXPECT_EQ(focused(), stops.front());
  EXPECT_EQ(focused(), widget<CaptionButton>("Command2"));
  random.script({0.0, ScriptedRandom::value(1, 10)});  // Form1 asks for 1
  QTest::keyClick(focused(), Qt::Key_Return);
  ASSERT_EQ(current().name(), "Form1");

  // The builder reads in order too, but starts where the child builds, on "Unità".
  EXPECT_TRUE(inReadingOrder(tabStops()));
  auto* unita = widget<CaptionButton>("BottoneUnita");
  EXPECT_EQ(focused(), unita);
  QTest::keyClick(unita, Qt::Key_Return);
  EXPECT_EQ(shownCount("Unita", 9), 1);
  random.script({0.0});  // the cheer
  QTest::keyClick(widget<CaptionButton>("BottoneConferma"), Qt::Key_Return);
  ASSERT_EQ(text("EtichettaEsatti"), " 1");

  // "Conferma" went dark and "avanti" took the keyboard; once "avanti" goes
  // dark in turn, the keyboard is back where the child builds.
  auto* avanti = widget<CaptionButton>("BottoneAvanti");
  EXPECT_EQ(focused(), avanti);
  random.script({0.0, ScriptedRandom::value(3, 10)});
  QTest::keyClick(avanti, Qt::Key_Return);
  EXPECT_FALSE(avanti->isEnabled());
  EXPECT_EQ(focused(), unita);
}

TEST_F(KeyboardThroughQt, ClosingFromTheDesktopAsksFirst) {
  quorina::ChiediPrimaDiChiudere(host, program);
  QLineEdit* box = openAbacusInDigits(4);
  QTest::keyClicks(box, "7");
  const auto closeFromTheDesktop = [&](const QString& answer) {
    qt_testing::MessageBoxAnswerer answerer(answer);
    // As the window system delivers it, which the program's own closing is not.
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QApplication::instance()->notify(&host.window(), &close);
    for (int i = 0; i < 300 && !answerer.answered(); ++i) QTest::qWait(10);
    EXPECT_TRUE(answerer.answered());
    EXPECT_EQ(answerer.text(), "Vuoi uscire dal programma?");
  };

  closeFromTheDesktop("No");
  ASSERT_NE(program.navigator().current(), nullptr);
  EXPECT_EQ(current().name(), "Form14");
  EXPECT_TRUE(host.window().isVisible());
  EXPECT_EQ(box->text(), "7");

  closeFromTheDesktop("Sì");
  EXPECT_EQ(program.navigator().current(), nullptr);
  EXPECT_FALSE(host.window().isVisible());
}

}  // namespace
