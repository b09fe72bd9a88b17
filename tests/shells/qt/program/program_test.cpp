// The whole program through real widgets and real input events: title
// screen, menu, and the way out.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include "core/app/form_menu.h"
#include "core/app/programma.h"
#include "shells/qt/support/e2e_fixture.h"
#include "shells/qt/support/message_box_answerer.h"
#include "shells/qt/widgets/control_widgets.h"
#include "shells/qt/window/qt_host.h"
#include "shells/qt/window/qt_platform.h"

namespace {

using qt_testing::MessageBoxAnswerer;
using ui::qt::CaptionButton;

class ProgramThroughQt : public qt_testing::ExerciseThroughQt {
 protected:
  // The screen is the page in front, and the one window fills the display.
  void expectFillsTheDisplay(const ui::Screen& screen) {
    ui::qt::ScreenPage* page = host.pageOf(screen);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(host.window().shownPage(), page);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->geometry(), host.window().rect());
    EXPECT_TRUE(host.window().isFullScreen());
    EXPECT_EQ(host.window().geometry(), QGuiApplication::primaryScreen()->geometry());
    // One window for the whole run, with the page's looks.
    std::vector<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) shown.push_back(w);
    EXPECT_EQ(shown, std::vector<QWidget*>{&host.window()});
    EXPECT_EQ(host.window().windowIcon().cacheKey(), page->windowIcon().cacheKey());
  }
};

TEST_F(ProgramThroughQt, FromTheTitleToTheMenuAndOut) {
  program.Main();
  ASSERT_EQ(current().name(), "FormAvvio");
  expectFillsTheDisplay(current());
  EXPECT_FALSE(host.window().windowIcon().isNull());  // the child's face
  QPointer<ui::qt::ScreenPage> titlePage = host.pageOf(current());

  auto* avvio = widget<CaptionButton>("Command1");
  ASSERT_NE(avvio, nullptr);
  EXPECT_EQ(avvio->caption(), "Avvio");
  QTest::mouseClick(avvio, Qt::LeftButton);

  // The title screen closed inside its own click; its page goes once the
  // click is over.
  ASSERT_EQ(current().name(), "FormMenu");
  expectFillsTheDisplay(current());
  EXPECT_EQ(host.window().windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
  EXPECT_EQ(host.openPages(), 1u);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(titlePage.isNull());

  ui::qt::ScreenPage* menuPage = host.pageOf(current());
  for (const auto& voce : quorina::VociMenu()) {
    SCOPED_TRACE(voce.button);
    auto* button = widget<CaptionButton>(voce.button);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->caption(), QString::fromUtf8(voce.caption));
    // A screen reader reads the caption without its blanks, and the signs in words.
    const QString caption = QString::fromUtf8(voce.caption).trimmed();
    EXPECT_EQ(button->accessibleName(),
              caption == QStringLiteral(">  <  =") ? QStringLiteral("maggiore, minore, uguale") : caption);
    EXPECT_TRUE(menuPage->rect().contains(QRect(button->mapTo(menuPage, QPoint(0, 0)), button->size())));
    // Wrapped inside the button at a size a child can read.
    EXPECT_GE(button->captionFont().pixelSize(), 10);
  }

  auto* wait = widget<QRadioButton>("Option1", 1);
  ASSERT_NE(wait, nullptr);
  EXPECT_TRUE(wait->isChecked());
  auto* esci = widget<CaptionButton>("Command1");
  ASSERT_NE(esci, nullptr);
  ui::Screen* menu = &current();
  {
    MessageBoxAnswerer answer(QStringLiteral("No"));
    QTest::mouseClick(esci, Qt::LeftButton);
    ASSERT_TRUE(answer.answered());
    EXPECT_EQ(answer.text(), "Vuoi uscire dal programma?");
    EXPECT_EQ(answer.title(), "Utilizzare i numeri entro il 10");
    EXPECT_EQ(answer.icon(), QMessageBox::Question);
    EXPECT_EQ(answer.parent(), &host.window());
    EXPECT_EQ(answer.buttons().size(), 2);
    EXPECT_TRUE(answer.buttons().contains(QStringLiteral("Sì")));
  }
  EXPECT_FALSE(program.navigator().ended());
  EXPECT_EQ(&current(), menu);
  EXPECT_TRUE(menuPage->isVisible());
  EXPECT_TRUE(wait->isChecked());
  EXPECT_TRUE(program.stato().AttendiBottone);

  QPointer<ui::qt::ScreenPage> lastPage = menuPage;
  {
    MessageBoxAnswerer answer(QStringLiteral("Sì"));
    QTest::mouseClick(esci, Qt::LeftButton);
    ASSERT_TRUE(answer.answered());
  }
  EXPECT_TRUE(program.navigator().ended());
  EXPECT_EQ(program.navigator().current(), nullptr);
  EXPECT_EQ(host.openPages(), 0u);
  EXPECT_FALSE(host.window().isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(lastPage.isNull());
}

}  // namespace
