// The page of a screen the child keeps coming back to is kept, hidden, when
// it closes, and the next screen of the same kind takes it up: the same
// widgets, bound to the new screen, showing its state, with nothing left of
// what the child did on the last one. A screen of another make gets a page of
// its own; the pages of other screens go as they close.

#include <QAccessible>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <string>
#include <vector>

#include "core/model/controls.h"
#include "shells/qt/accessibility/announcer.h"
#include "shells/qt/support/shell_fixture.h"
#include "shells/qt/widgets/control_widgets.h"

namespace qt_testing {
namespace {

class KeptPageTest : public ShellTest {
 protected:
  void SetUp() override {
    // Something stays open underneath, as the menu does under an exercise.
    open(1000, 1000, [](TestScreen& s) {
      s.add(ui::label({"Sotto"}, "sotto", {0, 0, 500, 300}, ui::arial(12)));
    });
  }

  // A screen with a box and a button; its label tells one opening from another.
  TestScreen& openExercise(const std::string& question) {
    return open(1000, 1000, [question](TestScreen& s) {
      s.properties().revisited = true;
      s.add(ui::label({"Domanda"}, question, {100, 100, 600, 200}, ui::arial(12)));
      s.add(ui::textBox({"Text1"}, "", {100, 400, 300, 100}, ui::arial(12)));
      s.add(ui::button({"Conferma"}, "Conferma", {500, 400, 300, 100}, ui::arial(12)));
    });
  }
  static void deleteClosedPages() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(KeptPageTest, AScreenOfTheSameKindTakesUpTheKeptPageAndStartsClean) {
  openExercise("Quanto fa 2 più 3?");
  ui::qt::ScreenPage* page = &window();
  QLineEdit* box = widget<QLineEdit>("Text1");
  ASSERT_NE(box, nullptr);
  box->setFocus();
  // An answer typed and rubbed out: the box is empty, its history is not.
  QTest::keyClicks(box, "abc");
  ASSERT_EQ(box->text(), "ABC");
  for (int i = 0; i < 3; ++i) QTest::keyClick(box, Qt::Key_Backspace);
  ASSERT_TRUE(box->text().isEmpty());
  auto* conferma = widget<ui::qt::CaptionButton>("Conferma");
  QTest::mousePress(conferma, Qt::LeftButton);
  ASSERT_TRUE(conferma->isDown());
  navigator.close(screen());
  deleteClosedPages();

  TestScreen& again = openExercise("Quanto fa 4 più 1?");
  ASSERT_EQ(&window(), page);
  EXPECT_TRUE(page->isVisible());
  EXPECT_EQ(page->screen(), &again);
  EXPECT_EQ(widget<QLineEdit>("Text1"), box);
  EXPECT_EQ(widget<QLabel>("Domanda")->text(), "Quanto fa 4 più 1?");
  EXPECT_TRUE(box->text().isEmpty());
  EXPECT_FALSE(conferma->isDown());
  // The last screen's answer cannot be brought back.
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(box->text().isEmpty());
  EXPECT_TRUE(eventsOf(ui::EventType::Change).empty());
  // The widgets answer the new screen (a click well after the press above,
  // which would otherwise be the second press of a double click).
  QTest::lastMouseTimestamp += 1000;
  QTest::mouseClick(conferma, Qt::LeftButton);
  EXPECT_EQ(eventsOf(ui::EventType::Click).size(), 1u);
}

TEST_F(KeptPageTest, TheScreenThatTakesItUpIsHeardOnce) {
  std::vector<std::string> heard;
  host.setOnAnnouncement([&heard](const std::string& sentence) { heard.push_back(sentence); });
  const auto build = [](TestScreen& s) {
    s.properties().revisited = true;
    s.add(ui::button({"Esci"}, "Esci", {100, 100, 300, 100}, ui::arial(12)));
    s.activateAction = [](TestScreen& screen) { screen.announce("Menu. Scegli un esercizio."); };
  };
  open(1000, 1000, build);
  ui::qt::ScreenPage* page = &window();
  navigator.close(screen());
  open(1000, 1000, build);
  ASSERT_EQ(&window(), page);
  EXPECT_EQ(heard, (std::vector<std::string>{"Menu. Scegli un esercizio.", "Menu. Scegli un esercizio."}));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&window().announcer())->text(QAccessible::Name),
            "Menu. Scegli un esercizio.");
}

TEST_F(KeptPageTest, AScreenOfAnotherMakeGetsAPageOfItsOwn) {
  openExercise("Quanto fa 2 più 3?");
  QPointer<ui::qt::ScreenPage> kept = &window();
  navigator.close(screen());

  open(1000, 1000, [](TestScreen& s) {
    s.add(ui::button({"Avanti"}, "avanti", {100, 100, 300, 100}, ui::arial(12)));
  });
  EXPECT_NE(&window(), kept.data());
  ASSERT_FALSE(kept.isNull());
  EXPECT_EQ(kept->screen(), nullptr);
  EXPECT_FALSE(kept->isVisible());
  // A screen not come back to keeps nothing: its page goes as it closes.
  QPointer<ui::qt::ScreenPage> other = &window();
  navigator.close(screen());
  deleteClosedPages();
  EXPECT_TRUE(other.isNull());
  EXPECT_FALSE(kept.isNull());
  // With the last screen closed nothing is kept.
  navigator.close(screen());
  deleteClosedPages();
  EXPECT_TRUE(kept.isNull());
}

}  // namespace
}  // namespace qt_testing
