// Readable on every screen: text on the drawn colours, the answer box while it
// waits, and the menu bar and message boxes at the size of the display.

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "core/frame/tavolozza.h"
#include "core/look/readable_colors.h"
#include "shells/qt/drawing/appearance.h"
#include "shells/qt/support/message_box_answerer.h"
#include "shells/qt/support/shell_fixture.h"
#include "shells/qt/widgets/control_widgets.h"
#include "shells/qt/window/qt_platform.h"

namespace qt_testing {
namespace {

using ui::qt::toQColor;

// Contrast as the core measures it, of the colours the widgets were given.
double contrastRatio(const QColor& a, const QColor& b) {
  return ui::contrastRatio(ui::qt::fromQColor(a), ui::qt::fromQColor(b));
}

class ReadabilityTest : public ShellTest {
 protected:
  // Black text as a transparent label and as an option caption, and an answer box.
  TestScreen& openTexts() {
    // The controls sit in separate rows, from 0 to 600, 1000 to 1600 and 2000 to 2600, so none
    // covers another. The one menu command gives the bar something to show in the size tests.
    return open(6000, 4000, [](TestScreen& s) {
      s.add(ui::label({"Testo"}, "Esatti", {0, 0, 2000, 600}, ui::arial(18)));
      s.add(ui::option({"Scelta"}, "Dal minore al maggiore", {0, 1000, 4000, 600}, ui::arial(12)));
      s.add(ui::textBox({"Text1"}, "7", {0, 2000, 2000, 600}, ui::arial(18)));
      s.addMenu(ui::menuCommand("MenuAzzera", "Azzera conteggio"));
    });
  }
  void paintBackground(ui::Color color) {
    // This changes only the screen's model. The sync that follows carries it to the widgets, so an
    // outline read before it would still belong to the last colour.
    screen().properties().background = color;
    window().sync();
  }
  // How well text in `text` reads on `background`, counting its outline.
  static double legibility(const QColor& text, const QColor& outline, const QColor& background) {
    // An invalid outline colour means none is drawn, and then the text stands alone. Otherwise the
    // better of the two counts: text at 2 with an outline at 8 gives 8.
    const double plain = contrastRatio(text, background);
    return outline.isValid() ? std::max(plain, contrastRatio(outline, background)) : plain;
  }
};

TEST_F(ReadabilityTest, BlackTextGetsALightOutlineWhereItWouldHardlyShow) {
  openTexts();
  auto* label = widget<ui::qt::ControlLabel>("Testo");
  auto* option = widget<ui::qt::OptionButton>("Scelta");
  paintBackground(0x0000FF);
  EXPECT_EQ(label->outline(), QColor(Qt::white));
  EXPECT_EQ(option->outline(), QColor(Qt::white));
  // The same two widgets are repainted, so this also shows that an outline once given is taken
  // away again.
  paintBackground(0xFFFF00);
  EXPECT_FALSE(label->outline().isValid());
  EXPECT_FALSE(option->outline().isValid());
}

TEST_F(ReadabilityTest, TextReadsOnEveryColourOfEveryPalette) {
  openTexts();
  auto* label = widget<ui::qt::ControlLabel>("Testo");
  auto* option = widget<ui::qt::OptionButton>("Scelta");
  // Read once, since the loop changes only the background. The option is judged by this colour
  // too, so both controls must keep the same text colour.
  const QColor text = label->palette().color(QPalette::WindowText);
  int palettes = 0;
  for (int n = 1; n <= 28; ++n) {
    const quorina::Tavolozza* palette = quorina::TavolozzaDi("Form" + std::to_string(n));
    // Not every number needs a palette: a name without one gives null and is passed over.
    if (!palette) continue;
    ++palettes;
    for (const ui::Color color : *palette) {
      paintBackground(color);
      EXPECT_GE(legibility(text, label->outline(), toQColor(color)), 3.0) << std::hex << color;
      EXPECT_GE(legibility(text, option->outline(), toQColor(color)), 3.0) << std::hex << color;
    }
  }
  // Without this the test would pass with nothing checked if no name found a palette.
  EXPECT_GT(palettes, 0);
}

TEST_F(ReadabilityTest, TheAnswerStaysDarkWhileTheBoxWaits) {
  openTexts();
  screen().control("Text1").enabled = false;
  window().sync();
  auto* box = widget<QLineEdit>("Text1");
  // The colours below come from the Disabled group, which is what the box draws with only while it
  // is disabled.
  ASSERT_FALSE(box->isEnabled());
  const QPalette& p = box->palette();
  EXPECT_GE(
      contrastRatio(p.color(QPalette::Disabled, QPalette::Text), p.color(QPalette::Disabled, QPalette::Base)),
      7.0);
}

TEST_F(ReadabilityTest, TheMenuBarAndMessagesGrowWithTheDisplay) {
  openTexts();
  // QFontInfo gives the size really used in pixels. QFont's own pixelSize() is -1 when the font
  // was set in points.
  const int desktop = QFontInfo(QApplication::font()).pixelSize();
  host.window().setWindowState(Qt::WindowNoState);
  // Shows one message at the given window size and returns the pixel sizes of the menu bar's font
  // and of the message text. The window keeps that size afterwards.
  const auto askAt = [&](QSize display) {
    host.window().resize(display);
    ui::qt::QtPlatform platform;
    platform.setWindow(&host.window());
    // Must exist before ask(), so that it is there to press "OK" when the box comes up.
    MessageBoxAnswerer answerer("OK");
    platform.ask(
        {"Ciao", "Utilizzare i numeri entro il 10", ui::MessageIcon::Information, ui::MessageButtons::Ok},
        [](ui::Answer) {});
    EXPECT_TRUE(answerer.answered());
    EXPECT_TRUE(answerer.titleFits());
    return std::pair{QFontInfo(window().menuBar()->font()).pixelSize(), answerer.textPixels()};
  };
  const auto [smallMenu, smallMessage] = askAt({1024, 768});
  const auto [largeMenu, largeMessage] = askAt({3840, 2160});
  EXPECT_GE(smallMenu, desktop);
  EXPECT_GE(smallMessage, desktop);
  // From the small display to the large one the width grows 3.75 times and the height about 2.8
  // times, so more than double holds whichever side sets the scale.
  EXPECT_GT(largeMenu, 2 * smallMenu);
  EXPECT_GT(largeMessage, 2 * smallMessage);
  // The window is still at the larger size from the last askAt, so the bar's height and largeMenu
  // belong together.
  EXPECT_GT(window().menuBar()->height(), largeMenu);
}

TEST_F(ReadabilityTest, TheMenuListsGrowWithTheBar) {
  host.window().setWindowState(Qt::WindowNoState);
  host.window().resize(3840, 2160);
  open(6000, 4000, [](TestScreen& s) {
    s.addMenu(ui::menuCommand("MenuAzzera", "Azzera conteggio"));
    s.addMenu(ui::menuList("MenuTipo", "Tipo di ordinamento        ",
                           {ui::menuCommand("MenuSu", "Dal minore al maggiore")}));
  });
  QMenuBar* bar = window().menuBar();
  // Looks the list up afresh at each call. With no list it gives 0, which fails the comparison
  // instead of reading through null.
  const auto listPixels = [&] {
    QMenu* list = bar->findChild<QMenu*>();
    return list ? QFontInfo(list->font()).pixelSize() : 0;
  };
  // The page shows full screen, on whatever screen the tests have: at 4K
  // again, then after the window changes size.
  host.window().setWindowState(Qt::WindowNoState);
  host.window().resize(3840, 2160);
  // Shows that the bar really has grown. Otherwise a bar and a list both left at the desktop's
  // size would pass as equal.
  EXPECT_GT(QFontInfo(bar->font()).pixelSize(), QFontInfo(QApplication::font()).pixelSize());
  EXPECT_EQ(listPixels(), QFontInfo(bar->font()).pixelSize());
  // Going smaller checks that a list already made follows the bar down too.
  host.window().resize(1024, 768);
  EXPECT_EQ(listPixels(), QFontInfo(bar->font()).pixelSize());
}

}  // namespace
}  // namespace qt_testing
