// Every screen of the catalogue as a screen reader walks it: each control a
// child can reach says in words what it is, options are radio buttons, the
// faces are pictures, each page has one notification for its news, no
// name, a menu command's included, has blanks around it, and nothing hidden
// is there at all (the answer written out before it is given).

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QMenu>
#include <algorithm>
#include <functional>

#include "core/app/programma.h"
#include "core/support/recording_platform.h"
#include "core/support/scripted_random.h"
#include "shells/qt/widgets/control_widgets.h"
#include "shells/qt/window/qt_host.h"

namespace qt_testing {
namespace {

bool hasLetter(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Visits every interface under `root`, depth first.
void walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface&)>& visit) {
  if (!root) return;
  visit(*root);
  for (int i = 0; i < root->childCount(); ++i) walk(root->child(i), visit);
}

class AccessibleTree : public ::testing::Test {
 protected:
  AccessibleTree() {
    host.setDispatch([this](ui::Screen& screen, const ui::Event& event) {
      return program.navigator().dispatch(screen, event);
    });
  }
  ~AccessibleTree() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  ui::qt::QtHost host;
  testing_support::ScriptedRandom random;
  testing_support::RecordingPlatform platform;
  quorina::Programma program{random, platform, &host};
};

TEST_F(AccessibleTree, EveryScreenNamesWhatAChildCanReachAndHasOneNotification) {
  quorina::Navigator& navigator = program.navigator();
  for (const auto& [name, factory] : quorina::CatalogoSchermate()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(navigator.show(name));
    ui::Screen& screen = *navigator.current();
    int notifications = 0, reachable = 0, commands = 0;
    walk(QAccessible::queryAccessibleInterface(host.pageOf(screen)), [&](QAccessibleInterface& iface) {
      QObject* object = iface.object();
      const QString spoken = iface.text(QAccessible::Name);
      if (iface.role() == QAccessible::Notification) ++notifications;
      if (qobject_cast<ui::qt::OptionButton*>(object)) {
        EXPECT_EQ(iface.role(), QAccessible::RadioButton);
      }
      if (auto* button = qobject_cast<ui::qt::CaptionButton*>(object); button && button->decorative()) {
        EXPECT_EQ(iface.role(), QAccessible::Graphic);
      }
      // Every name, the menu's commands and hidden controls included, without blanks around it.
      EXPECT_EQ(spoken, spoken.trimmed()) << object->objectName().toStdString();
      if (iface.role() == QAccessible::MenuItem) ++commands;
      const QAccessible::State state = iface.state();
      // A list of the menu bar is a closed popup until it opens, as a screen reader expects.
      // The page's notification is there before its first word, hidden.
      if (!qobject_cast<QMenu*>(object) && iface.role() != QAccessible::MenuItem &&
          iface.role() != QAccessible::Notification) {
        EXPECT_FALSE(state.invisible) << object->objectName().toStdString() << " \"" << spoken.toStdString()
                                      << "\" is hidden but there";
      }
      if (state.invisible || state.disabled || !state.focusable) return;
      ++reachable;
      EXPECT_TRUE(hasLetter(spoken)) << object->objectName().toStdString() << " is called \""
                                     << spoken.toStdString() << '"';
      EXPECT_NE(spoken, QStringLiteral("casella di testo")) << object->objectName().toStdString();
    });
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(commands > 0, !screen.menuBar().empty());
    EXPECT_GT(reachable, 0);
    navigator.close(screen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace qt_testing
