// What a screen reader meets: the page's announcements on a notification,
// names that say what a control is (never its text, never blank), the roles
// of options, faces, pictures and pressable labels, and no design text while
// a page is built. (Offscreen, Qt sends no accessibility events; the test on
// the AT-SPI bus hears them.)

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "shells/qt/accessibility/announcer.h"
#include "shells/qt/support/shell_fixture.h"
#include "shells/qt/widgets/control_widgets.h"

namespace qt_testing {
namespace {

class AccessibilityTest : public ShellTest {
 protected:
  static QAccessibleInterface* of(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }
};

TEST_F(AccessibilityTest, EachAnswerIsAnnouncedOnTheNotificationOnce) {
  open(6000, 4000, [](TestScreen& s) {
    s.add(ui::button({"Prova"}, "Prova", {0, 0, 2000, 600}, ui::arial(12)));
    s.add(ui::button({"Zitto"}, "Zitto", {3000, 0, 2000, 600}, ui::arial(12)));
    s.clickAction = [](TestScreen& screen, const ui::ControlId& id) {
      if (id.name != "Prova") return;
      screen.announce("Sbagliato, riprova.");
      screen.announce("Esatti 0, errati 1.");
    };
  });
  QSignalSpy said(&window().announcer(), &ui::qt::Announcer::said);
  QTest::mouseClick(widget<QPushButton>("Prova"), Qt::LeftButton);
  QTest::mouseClick(widget<QPushButton>("Zitto"), Qt::LeftButton);  // says nothing: nothing is repeated
  QTest::mouseClick(widget<QPushButton>("Prova"), Qt::LeftButton);  // the same words again are heard again
  const QString sentence = QStringLiteral("Sbagliato, riprova. Esatti 0, errati 1.");
  ASSERT_EQ(said.count(), 2);
  EXPECT_EQ(said[0][0].toString(), sentence);
  EXPECT_EQ(said[1][0].toString(), sentence);
  // What a screen reader reads: the page's one notification.
  QAccessibleInterface* notification = of(&window().announcer());
  EXPECT_EQ(notification->role(), QAccessible::Notification);
  EXPECT_EQ(notification->text(QAccessible::Name), sentence);
}

TEST_F(AccessibilityTest, AnnouncementsReachTheHostsListenerInOrder) {
  std::vector<std::string> heard;
  host.setOnAnnouncement([&heard](const std::string& sentence) { heard.push_back(sentence); });
  open(6000, 4000, [](TestScreen& s) {
    s.add(ui::button({"Prova"}, "Prova", {0, 0, 2000, 600}, ui::arial(12)));
    s.activateAction = [](TestScreen& screen) { screen.announce("Prova. Premi il bottone."); };
    s.clickAction = [](TestScreen& screen, const ui::ControlId&) { screen.announce("Giusto!"); };
  });
  QTest::mouseClick(widget<QPushButton>("Prova"), Qt::LeftButton);
  EXPECT_EQ(heard, (std::vector<std::string>{"Prova. Premi il bottone.", "Giusto!"}));
}

// The focus lands on the answer box as the page comes up, and a screen reader
// reads the box's name and description then: the notification says the rest,
// the voice (which hears no focus) the whole.
TEST_F(AccessibilityTest, WhatTheFocusReadsAsItLandsIsNotAnnouncedAgain) {
  std::vector<std::string> heard;
  host.setOnAnnouncement([&heard](const std::string& sentence) { heard.push_back(sentence); });
  open(6000, 4000, [](TestScreen& s) {
    ui::Control box = ui::textBox({"Text1"}, "", {0, 0, 2000, 600}, ui::arial(12));
    box.accessibleName = "Conta le palline";
    box.accessibleDescription = "Quante palline?";
    s.add(box);
    s.add(ui::button({"Prova"}, "Prova", {0, 1000, 2000, 600}, ui::arial(12)));
    s.add(ui::button({"Avanti"}, "avanti", {0, 2000, 2000, 600}, ui::arial(12)));
    s.activateAction = [](TestScreen& screen) {
      screen.announce("Abaco. Conta le palline. Quante palline?");
    };
    s.clickAction = [](TestScreen& screen, const ui::ControlId& clicked) {
      if (clicked.name == "Avanti") {
        screen.setFocus({"Text1"});
        screen.announce("Quante palline?");
        return;
      }
      screen.announce("Sbagliato, riprova. Quante palline?");
    };
  });
  const ui::qt::Announcer& announcer = window().announcer();
  EXPECT_EQ(announcer.toScreenReader(), QStringLiteral("Abaco."));
  EXPECT_EQ(of(const_cast<ui::qt::Announcer*>(&announcer))->text(QAccessible::Name),
            QStringLiteral("Abaco."));
  EXPECT_EQ(heard, (std::vector<std::string>{"Abaco. Conta le palline. Quante palline?"}));
  // The focus goes to a button whose name is in none of the sentences: all is said.
  QTest::mouseClick(widget<QPushButton>("Prova"), Qt::LeftButton);
  EXPECT_EQ(announcer.toScreenReader(), QStringLiteral("Sbagliato, riprova. Quante palline?"));
  // Within the page the focus moving to the box is no promise that it is read:
  // the new question is said even though the box describes it.
  QTest::mouseClick(widget<QPushButton>("Avanti"), Qt::LeftButton);
  ASSERT_EQ(widget<QWidget>("Text1")->window()->focusWidget(), widget<QWidget>("Text1"));
  EXPECT_EQ(announcer.toScreenReader(), QStringLiteral("Quante palline?"));
}

TEST_F(AccessibilityTest, TheWindowIsCalledAfterTheScreen) {
  open(6000, 4000, [](TestScreen& s) {
    s.properties().title = "Utilizzare i numeri entro il 10";
    s.add(ui::label({"Testo"}, "7", {0, 0, 2000, 600}, ui::arial(12)));
  });
  EXPECT_EQ(host.window().accessibleName(), QStringLiteral("Utilizzare i numeri entro il 10"));
  screen().properties().spokenName = "Confronta i numeri";
  window().sync();
  EXPECT_EQ(host.window().accessibleName(), QStringLiteral("Confronta i numeri"));
}

TEST_F(AccessibilityTest, NamesComeFromTheScreenOrTheCaptionTrimmedAndStayWhenTheCaptionGoes) {
  open(6000, 4000, [](TestScreen& s) {
    s.add(ui::label({"Conteggio"}, " 3", {0, 0, 1000, 600}, ui::arial(12)));
    ui::Control named = ui::label({"Esatti"}, " 3", {1000, 0, 1000, 600}, ui::arial(12));
    named.accessibleName = " Esatti: 3 ";
    named.accessibleDescription = "risposte giuste";
    s.add(named);
    s.add(ui::button({"Numero"}, "4", {0, 1000, 1000, 600}, ui::arial(12)));
    s.add(ui::textBox({"Text1"}, "", {0, 2000, 2000, 600}, ui::arial(12)));
  });
  EXPECT_EQ(of(widget<QWidget>("Conteggio"))->text(QAccessible::Name), QStringLiteral("3"));
  EXPECT_EQ(of(widget<QWidget>("Esatti"))->text(QAccessible::Name), QStringLiteral("Esatti: 3"));
  EXPECT_EQ(of(widget<QWidget>("Esatti"))->text(QAccessible::Description), QStringLiteral("risposte giuste"));
  EXPECT_EQ(of(widget<QWidget>("Text1"))->text(QAccessible::Name), QStringLiteral("risposta"));
  // A number button that has been used: disabled, its caption gone.
  ui::Control& used = screen().control("Numero");
  used.caption.clear();
  used.enabled = false;
  window().sync();
  EXPECT_EQ(of(widget<QWidget>("Numero"))->text(QAccessible::Name), QStringLiteral("numero 4"));
}

// The bar spaces its commands with blanks after their captions; a screen
// reader hears the captions alone, and still works the commands.
TEST_F(AccessibilityTest, MenuCommandsAreNamedWithoutTheirBlanks) {
  open(6000, 4000, [](TestScreen& s) {
    s.addMenu(ui::menuCommand("MenuAzzera", "Azzera conteggio   "));
    s.addMenu(ui::menuList("MenuTipo", "  Tipo di esercizio        ",
                           {ui::menuCommand("MenuSu", "Dal minore al maggiore  ")}));
    s.addMenu(ui::menuCommand("mnuEsci", "Esci"));
  });
  QMenuBar* bar = window().findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QAccessibleInterface* barView = of(bar);
  ASSERT_EQ(barView->childCount(), 3);
  const QStringList names = {QStringLiteral("Azzera conteggio"), QStringLiteral("Tipo di esercizio"),
                             QStringLiteral("Esci")};
  for (int i = 0; i < 3; ++i) {
    QAccessibleInterface* command = barView->child(i);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->text(QAccessible::Name), names[i]);
    EXPECT_EQ(command->role(), QAccessible::MenuItem);
    EXPECT_EQ(command->parent()->object(), bar);
  }
  QAccessibleInterface* list = barView->child(1)->child(0);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->childCount(), 1);
  EXPECT_EQ(list->child(0)->text(QAccessible::Name), QStringLiteral("Dal minore al maggiore"));
  barView->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_FALSE(screen().events.empty());
  EXPECT_EQ(screen().events.back().menu, "MenuAzzera");
}

TEST_F(AccessibilityTest, ButtonsOfSignsAndNumbersAreCalledInWords) {
  struct Case {
    const char* caption;
    const char* spoken;
  };
  const std::vector<Case> cases = {{">", "maggiore"},    {">  <  =", "maggiore minore uguale"},
                                   {" 7", "numero 7"},   {"10 + 5", "10 più 5"},
                                   {"avanti", "avanti"}, {"?", "punto di domanda"}};
  open(6000, 4000, [&cases](TestScreen& s) {
    for (int i = 0; i < static_cast<int>(cases.size()); ++i)
      s.add(ui::button({"Segno", i}, cases[static_cast<std::size_t>(i)].caption, {i * 800, 0, 700, 600},
                       ui::arial(12)));
  });
  for (int i = 0; i < static_cast<int>(cases.size()); ++i)
    EXPECT_EQ(of(widget<QWidget>("Segno", i))->text(QAccessible::Name),
              QString::fromUtf8(cases[static_cast<std::size_t>(i)].spoken));
}

TEST_F(AccessibilityTest, OptionsFacesPicturesAndPressableLabelsHaveTheirRoles) {
  open(8000, 4000, [](TestScreen& s) {
    ui::Control option = ui::option({"Scelta"}, "Dal minore al maggiore", {0, 0, 4000, 600}, ui::arial(12));
    option.checked = true;
    s.add(option);
    ui::Control face = ui::pictureButton({"Faccia"}, "", "faccia_ride", {0, 1000, 1000, 1000}, ui::arial(12));
    face.decorative = true;
    s.add(face);
    s.add(ui::picture({"Spunta"}, "spunta_rossa", {2000, 1000, 500, 500}));
    ui::Control square = ui::label({"Quadratino"}, "", {3000, 1000, 500, 500}, ui::arial(12));
    square.focusable = true;
    square.accessibleName = "quadratino nel cestino";
    s.add(square);
  });
  QAccessibleInterface* option = of(widget<QWidget>("Scelta"));
  EXPECT_EQ(option->role(), QAccessible::RadioButton);
  EXPECT_TRUE(option->state().checkable);
  EXPECT_TRUE(option->state().checked);
  EXPECT_EQ(of(widget<QWidget>("Faccia"))->role(), QAccessible::Graphic);
  EXPECT_EQ(of(widget<QWidget>("Faccia"))->text(QAccessible::Name), QStringLiteral("faccina che ride"));
  EXPECT_EQ(of(widget<QWidget>("Spunta"))->role(), QAccessible::Graphic);
  QAccessibleInterface* square = of(widget<QWidget>("Quadratino"));
  EXPECT_EQ(square->role(), QAccessible::Button);
  // Pressed by a screen reader, it is clicked like a button.
  square->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_EQ(eventsOf(ui::EventType::Click).size(), 1u);
  EXPECT_EQ(eventsOf(ui::EventType::Click)[0].control, (ui::ControlId{"Quadratino", -1}));
}

TEST_F(AccessibilityTest, TheDesignTextNeverPassesThroughTheBox) {
  // What the box holds once its page is built, before the screen is activated.
  QString built = QStringLiteral("not built");
  host.setOnOpened([this, &built](const ui::Screen& opened) {
    built = qobject_cast<QLineEdit*>(host.widgetOf(opened, {"Text1", -1}))->text();
  });
  open(6000, 4000, [](TestScreen& s) {
    s.add(ui::textBox({"Text1"}, "Text1", {0, 0, 2000, 600}, ui::arial(12)));
    // The design text is cleared as the screen starts, as the exercises do.
    s.activateAction = [](TestScreen& screen) { screen.control("Text1").caption.clear(); };
  });
  EXPECT_EQ(built, QString());
  EXPECT_EQ(widget<QLineEdit>("Text1")->text(), QString());
  // A box whose screen keeps a text shows it from the first paint on.
  screen().control("Text1").caption = "SETTE";
  window().sync();
  EXPECT_EQ(widget<QLineEdit>("Text1")->text(), QStringLiteral("SETTE"));
}

// The answer written out before it is given is hidden: it is not in the tree
// at all, and comes into it as it shows.
TEST_F(AccessibilityTest, AHiddenControlIsNotInTheTree) {
  open(6000, 4000, [](TestScreen& s) {
    ui::Control answer = ui::label({"Frase"}, "8 - 6 = 2", {0, 0, 2000, 600}, ui::arial(12));
    answer.visible = false;
    s.add(answer);
    s.add(ui::button({"Prova"}, "Prova", {0, 1000, 2000, 600}, ui::arial(12)));
  });
  const auto inTree = [this](QWidget* target) {
    QAccessibleInterface* canvas = of(target->parentWidget());
    for (int i = 0; i < canvas->childCount(); ++i)
      if (canvas->child(i)->object() == target) return canvas->indexOfChild(canvas->child(i)) == i;
    return false;
  };
  EXPECT_FALSE(inTree(widget<QWidget>("Frase")));
  EXPECT_TRUE(inTree(widget<QWidget>("Prova")));
  screen().control("Frase").visible = true;
  window().sync();
  EXPECT_TRUE(inTree(widget<QWidget>("Frase")));
}

// A screen reader says the window's name as the window is taken up, not as
// it changes: a page that comes up while the window is not active (at start,
// or back from a message box) leaves the name out of its announcement; one
// that comes up in the active window says it.
TEST_F(AccessibilityTest, TheWindowsNameIsLeftOutOnlyWhenTheWindowIsTakenUpWithIt) {
  std::vector<std::string> heard;
  host.setOnAnnouncement([&heard](const std::string& sentence) { heard.push_back(sentence); });
  open(6000, 4000, [](TestScreen& s) {
    s.add(ui::button({"Prova"}, "Prova", {0, 0, 2000, 600}, ui::arial(12)));
    s.clickAction = [](TestScreen& screen, const ui::ControlId&) {
      screen.properties().spokenName = screen.properties().spokenName == "Menu degli esercizi"
                                           ? "Confronta i numeri"
                                           : "Menu degli esercizi";
      screen.announce(screen.properties().spokenName + ". Scegli.");
    };
  });
  // Renamed while another window (a message box) is active: Orca says the
  // name as the window comes back.
  QApplication::setActiveWindow(nullptr);
  ASSERT_FALSE(host.window().isActiveWindow());
  widget<QPushButton>("Prova")->click();
  EXPECT_EQ(window().announcer().toScreenReader(), QStringLiteral("Scegli."));
  // Renamed in the active window: Orca does not say it, the page does.
  QApplication::setActiveWindow(&host.window());
  ASSERT_TRUE(host.window().isActiveWindow());
  widget<QPushButton>("Prova")->click();
  EXPECT_EQ(window().announcer().toScreenReader(), QStringLiteral("Confronta i numeri. Scegli."));
  // The voice follows no window: it says the whole.
  EXPECT_EQ(heard, (std::vector<std::string>{"Menu degli esercizi. Scegli.", "Confronta i numeri. Scegli."}));
}

// A message box's text is a notification, so a screen reader says it as the
// box shows, however the box was opened.
TEST_F(AccessibilityTest, AMessageBoxsTextIsANotification) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Esci"), QStringLiteral("Vuoi tornare al menù?"));
  box.show();
  auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  ASSERT_NE(text, nullptr);
  QAccessibleInterface* told = of(text);
  EXPECT_EQ(told->role(), QAccessible::Notification);
  EXPECT_EQ(told->text(QAccessible::Name), QStringLiteral("Vuoi tornare al menù?"));
  // Any other label keeps Qt's own view.
  QLabel other(QStringLiteral("Vuoi tornare al menù?"));
  EXPECT_EQ(of(&other)->role(), QAccessible::StaticText);
}

}  // namespace
}  // namespace qt_testing
