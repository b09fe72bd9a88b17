// The text box: typed characters pass through the screen's key-press
// handler, pasted text does not, and the model's own rewrites never come
// back as changes.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "shells/qt/support/shell_fixture.h"
#include "shells/qt/widgets/control_widgets.h"

namespace qt_testing {
namespace {

// Types into one QLineEdit with simulated key events and compares the widget's text, the caption
// in the screen model and the events the screen received. SetUp opens a screen holding the text
// box and a button, and gives the box the focus the key events rely on. The button's action
// empties the caption in the model directly, which makes a rewrite that did not start from the
// keyboard.
class TextBoxTest : public ShellTest {
 protected:
  void SetUp() override {
    open(6000, 4000, [](TestScreen& s) {
      s.add(ui::textBox({"Risposta"}, "", {500, 500, 3000, 600}, ui::arial(14)));
      s.add(ui::button({"Svuota"}, "svuota", {500, 1500, 1500, 600}, ui::arial(10)));
      s.clickAction = [](TestScreen& self, const ui::ControlId&) {
        self.control("Risposta").caption.clear();
      };
    });
    edit = widget<QLineEdit>("Risposta");
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
  }
  std::vector<std::string> changes() {
    std::vector<std::string> texts;
    for (const auto& e : eventsOf(ui::EventType::Change)) texts.push_back(e.text);
    return texts;
  }
  QLineEdit* edit = nullptr;
};

TEST_F(TextBoxTest, TypedCharactersAreReplacedOrRefusedByTheScreen) {
  QTest::keyClicks(edit, "a1b");
  QTest::keyClick(edit, Qt::Key_Return);

  EXPECT_EQ(edit->text(), "AB");
  EXPECT_EQ(screen().control("Risposta").caption, "AB");
  // Three characters typed give two changes: the refused '1' leaves the text at "A", so there is
  // nothing to report for it.
  EXPECT_EQ(changes(), (std::vector<std::string>{"A", "AB"}));
  std::vector<int> keyUps;
  for (const auto& e : eventsOf(ui::EventType::KeyUp)) keyUps.push_back(e.keyCode);
  // A refused key is still released, so '1' appears here although it never reached the text.
  EXPECT_EQ(keyUps, (std::vector<int>{'A', '1', 'B', ui::kKeyEnter}));
  std::u16string pressed;
  for (const auto& e : eventsOf(ui::EventType::KeyPress)) pressed += e.character;
  // The event carries the character as typed, before the screen replaces it: "a1b" here against
  // "AB" in the box. Return arrives as '\r'.
  EXPECT_EQ(pressed, u"a1b\r");
}

TEST_F(TextBoxTest, BackspaceGoesThroughTheScreenToo) {
  QTest::keyClicks(edit, "ab");
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(edit->text(), "A");
  EXPECT_EQ(eventsOf(ui::EventType::KeyPress).back().character, u'\b');
  EXPECT_EQ(changes().back(), "A");
}

TEST_F(TextBoxTest, PastedTextBypassesTheKeyHandler) {
  QTest::keyClicks(edit, "a");
  QApplication::clipboard()->setText(QStringLiteral("x2y"));
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);

  EXPECT_EQ(edit->text(), "Ax2y");
  EXPECT_EQ(screen().control("Risposta").caption, "Ax2y");
  // The paste is one change carrying the whole new text, not one for each pasted character.
  EXPECT_EQ(changes(), (std::vector<std::string>{"A", "Ax2y"}));
  // The one key press is the typed 'a'; neither Ctrl+V nor the pasted characters add another.
  EXPECT_EQ(eventsOf(ui::EventType::KeyPress).size(), 1u);
}

TEST_F(TextBoxTest, TheModelsOwnRewriteIsNotAChange) {
  QTest::keyClicks(edit, "ab");
  QTest::mouseClick(widget<QWidget>("Svuota"), Qt::LeftButton);
  EXPECT_EQ(edit->text(), "");
  // The click emptied the box, yet the list still ends at "AB", with no "" after it.
  EXPECT_EQ(changes(), (std::vector<std::string>{"A", "AB"}));
  // Typing goes on normally after the rewrite.
  QTest::keyClicks(edit, "c");
  EXPECT_EQ(edit->text(), "C");
  EXPECT_EQ(edit->cursorPosition(), 1);
}

}  // namespace
}  // namespace qt_testing
