// A child at the keyboard, through the whole program: the Enter that answers a
// message box, a stray Alt or F10, a click on a face, Enter on buttons, where
// the focus starts and how Tab goes, the ordering drill's choice frame; and
// the desktop's close.

#include <QtTest/qtestspontaneevent.h>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include "core/model/reading_order.h"
#include "shells/qt/start/avvio_qt.h"
#include "shells/qt/support/e2e_fixture.h"
#include "shells/qt/support/message_box_answerer.h"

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
  // Where Tab takes the keyboard, `presses` times from where it is (Shift+Tab with `back`).
  std::vector<QWidget*> tabbing(int presses, bool back = false) {
    std::vector<QWidget*> reached;
    for (int i = 0; i < presses; ++i) {
      QTest::keyClick(focused(), Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
      reached.push_back(focused());
    }
    return reached;
  }
  std::vector<QWidget*> widgets(const std::string& name, std::initializer_list<int> indices) {
    std::vector<QWidget*> found;
    for (int i : indices) found.push_back(widget<QWidget>(name, i));
    return found;
  }
  // Whether widgets stand in reading order, by where they are on the page.
  bool inReadingOrder(const std::vector<QWidget*>& widgets) {
    std::vector<ui::Rect> places;
    std::vector<ui::ControlId> ids;
    for (QWidget* w : widgets) {
      const QRect r(w->mapTo(&page(), QPoint(0, 0)), w->size());
      places.push_back({r.left(), r.top(), r.width(), r.height()});
      for (const ui::Control& c : current().controls())
        if (host.widgetOf(current(), c.id) == w) ids.push_back(c.id);
    }
    const auto order = ui::readingOrder(places, ids);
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
  std::vector<std::string> heard;
  host.setOnAnnouncement([&heard](const std::string& sentence) { heard.push_back(sentence); });
  QTest::keyClick(box, Qt::Key_F10);
  auto* list = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  QStringList captions;
  for (QAction* action : list->actions())
    captions << action->text();  // no trailing blanks, which a list would elide
  EXPECT_EQ(captions, (QStringList{"Azzera conteggio", "Informazioni", "Esci"}));
  // Opened with none chosen, the list is said as it opens.
  EXPECT_EQ(heard,
            (std::vector<std::string>{
                "Comandi: Azzera conteggio, Informazioni, Esci. Scegli con le frecce e premi Invio."}));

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

TEST_F(KeyboardThroughQt, TheCommandsListGoesToItsEndsAndEscapeLeavesIt) {
  QLineEdit* box = openAbacusInDigits(4);
  QTest::keyClick(box, Qt::Key_F10);
  auto* list = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(list, nullptr);
  const auto chosen = [&] { return list->activeAction() ? list->activeAction()->text() : QString(); };
  QTest::keyClick(list, Qt::Key_End);
  EXPECT_EQ(chosen(), "Esci");
  QTest::keyClick(list, Qt::Key_Home);
  EXPECT_EQ(chosen(), "Azzera conteggio");
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(chosen(), "Informazioni");
  QTest::keyClick(list, Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(focused(), box);

  // Space runs the chosen command as Enter does.
  QTest::keyClicks(box, "7");
  QTest::keyClick(box, Qt::Key_Return);
  ASSERT_EQ(text("EtichettaErrati"), " 1");
  QTest::keyClick(box, Qt::Key_F10);
  list = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(list, nullptr);
  QTest::keyClick(list, Qt::Key_Home);
  QTest::keyClick(list, Qt::Key_Space);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(text("EtichettaErrati"), "0");
  EXPECT_EQ(focused(), box);
  QTest::keyClick(box, Qt::Key_Backspace);

  // End and Enter run the last command: the question before going back, and
  // nothing goes on to the answer box.
  QTest::keyClick(box, Qt::Key_F10);
  list = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(list, nullptr);
  QTest::keyClick(list, Qt::Key_End);
  {
    qt_testing::MessageBoxAnswerer answer(QStringLiteral("No"));
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_TRUE(answer.answered());
    EXPECT_EQ(answer.text(), "Vuoi tornare al menù?");
  }
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(current().name(), "Form14");
  EXPECT_EQ(text("EtichettaErrati"), "0");
  EXPECT_EQ(focused(), box);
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

TEST_F(KeyboardThroughQt, AClickOnAFaceOrARodsNameLeavesTheKeyboardInTheAnswerBox) {
  QLineEdit* box = openAbacusInDigits(4);
  QTest::keyClick(box, '7');
  QTest::keyClick(box, Qt::Key_Return);
  ASSERT_TRUE(widget<CaptionButton>("ComandoIconaNo")->isVisible());
  // The faces show the verdict; "u" and "da" name the rods: none has an action.
  for (const char* name : {"ComandoIconaNo", "Bot_u", "Bot_da"}) {
    auto* inert = widget<CaptionButton>(name);
    QTest::mouseClick(inert, Qt::LeftButton);
    EXPECT_EQ(focused(), box) << name;
    for (QWidget* stop : tabStops()) EXPECT_NE(stop, inert) << name;
  }
  for (const char* name : {"ComandoIconaNo", "ComandoIconaSi", "Bot_u", "Bot_da"})
    EXPECT_EQ(widget<CaptionButton>(name)->focusPolicy(), Qt::NoFocus) << name;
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

TEST_F(KeyboardThroughQt, BackOnTheMenuTheKeyboardIsOnTheExerciseJustLeft) {
  openAbacusInDigits(4);
  random.script({0.0});  // the menu's colour
  qt_testing::MessageBoxAnswerer answerer("Sì");
  command("Esci")->trigger();
  ASSERT_EQ(current().name(), "FormMenu");
  EXPECT_EQ(focused(), widget<CaptionButton>("Command18"));
}

TEST_F(KeyboardThroughQt, TabGoesDownTheNumbersAndTheChoiceFrameHoldsTheKeyboard) {
  openOrderingDrill();  // 5, 2, 9, 0, 7, 3, 10
  ASSERT_EQ(current().name(), "Form16");

  // The column of numbers from the top, then "Ricomincia", and round again.
  EXPECT_EQ(focused(), widget<QWidget>("ComandoNumero", 0));
  std::vector<QWidget*> column = widgets("ComandoNumero", {1, 2, 3, 4, 5, 6});
  column.push_back(widget<QWidget>("BottoneRicomincia"));
  column.push_back(widget<QWidget>("ComandoNumero", 0));
  EXPECT_EQ(tabbing(8), column);
  EXPECT_EQ(tabbing(1, true), std::vector<QWidget*>{widget<QWidget>("BottoneRicomincia")});
  QTest::keyClick(widget<QWidget>("ComandoNumero", 3), Qt::Key_Space);  // 0
  ASSERT_EQ(widget<QLabel>("EtNumero", 0)->text(), "0");

  // Opened, the frame has the keyboard on its chosen option ("7"); Tab and
  // the arrows go round its options only.
  command("Scegli quanti numeri")->trigger();
  ASSERT_TRUE(widget<QWidget>("EtNumeri")->isVisible());
  EXPECT_EQ(focused(), widget<QWidget>("Option3D1", 4));
  EXPECT_EQ(tabbing(9), widgets("Option3D1", {5, 6, 7, 8, 0, 1, 2, 3, 4}));
  QTest::keyClick(focused(), Qt::Key_Up);
  EXPECT_EQ(focused(), widget<QWidget>("Option3D1", 3));
  QTest::keyClick(focused(), Qt::Key_Down);
  EXPECT_EQ(focused(), widget<QWidget>("Option3D1", 4));

  // What it covers takes neither clicks nor keys.
  QTest::mouseClick(widget<QWidget>("ComandoNumero", 0), Qt::LeftButton);
  QTest::keyClick(widget<QWidget>("BottoneRicomincia"), Qt::Key_Space);
  EXPECT_EQ(widget<QLabel>("EtNumero", 0)->text(), "0");
  EXPECT_FALSE(widget<QWidget>("EtNumero", 1)->isVisible());
  EXPECT_TRUE(widget<QWidget>("EtNumeri")->isVisible());

  // Enter on "5" chooses it: five new numbers, the keyboard on the first.
  random.script({0.0});
  for (int n : {6, 1, 8, 4, 10, 0, 3, 9, 2, 7, 5}) random.script({ScriptedRandom::value(n, 11)});
  QTest::keyClick(focused(), Qt::Key_Up);
  QTest::keyClick(focused(), Qt::Key_Up);
  QTest::keyClick(focused(), Qt::Key_Return);
  EXPECT_FALSE(widget<QWidget>("EtNumeri")->isVisible());
  EXPECT_EQ(shownCount("ComandoNumero", 11), 5);
  EXPECT_EQ(focused(), widget<QWidget>("ComandoNumero", 0));
}

TEST_F(KeyboardThroughQt, TabStopsOncePerPlaceWhereTheSquaresLieNow) {
  // Target 2, three squares on the strip: 0, 1, 2; the pile's top square is 9.
  openFromMenu("Command27", {0.0, ScriptedRandom::value(2, 11), ScriptedRandom::value(3, 11)});
  ASSERT_EQ(current().name(), "Form28");
  auto* conferma = widget<QWidget>("BottoneConferma");
  const auto squares = [&](std::initializer_list<int> indices) { return widgets("Unita", indices); };
  EXPECT_EQ(focused(), widget<QWidget>("Unita", 0));
  std::vector<QWidget*> round = squares({1, 2, 9});
  round.push_back(conferma);
  round.push_back(widget<QWidget>("Unita", 0));
  EXPECT_EQ(tabbing(5), round);
  EXPECT_EQ(tabbing(2, true), (std::vector<QWidget*>{conferma, widget<QWidget>("Unita", 9)}));

  // Space puts the pile's top square on the strip; the next one down is the pile's stop.
  QTest::keyClick(focused(), Qt::Key_Space);
  EXPECT_EQ(focused(), widget<QWidget>("Unita", 9));
  round = squares({8});
  round.push_back(conferma);
  for (int i : {0, 1, 2, 9}) round.push_back(widget<QWidget>("Unita", i));
  EXPECT_EQ(tabbing(6), round);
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
