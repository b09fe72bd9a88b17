#include "shells/qt/keyboard/commands_popup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <algorithm>
#include <array>

#include "shells/qt/window/menu_bar_view.h"

namespace ui::qt {

namespace {

constexpr std::array kListKeys = {Qt::Key_Up,  Qt::Key_Down,  Qt::Key_Left,   Qt::Key_Right, Qt::Key_Home,
                                  Qt::Key_End, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape};

bool worksTheList(int key) { return std::find(kListKeys.begin(), kListKeys.end(), key) != kListKeys.end(); }

bool chooses(int key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }

// Whether the keyboard can stop on `item`, as the arrows do.
bool choosable(const QAction* item) { return item->isVisible() && item->isEnabled() && !item->isSeparator(); }

}  // namespace

CommandsPopup::CommandsPopup(QMenuBar& bar, QWidget* typingIn) : QMenu(&bar), typingIn_(typingIn) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("comandi"));
  setFont(bar.font());
  // Stand-ins for the bar's commands, made afresh each time the list opens,
  // with their captions as a list shows them.
  for (QAction* command : bar.actions()) {
    QAction* item = addAction(listCaption(command->text()));
    item->setEnabled(command->isEnabled());
    item->setVisible(command->isVisible());
    item->setCheckable(command->isCheckable());
    item->setChecked(command->isChecked());
    if (QMenu* list = command->menu())
      item->setMenu(list);
    else
      connect(item, &QAction::triggered, command, &QAction::trigger);
  }
}

void CommandsPopup::open(QMenuBar& bar, QWidget* typingIn) {
  auto* popup = new CommandsPopup(bar, typingIn);
  popup->popup(bar.mapToGlobal(QPoint(0, bar.height())));
}

void CommandsPopup::keyPressEvent(QKeyEvent* event) {
  // A list that fits needs no scrolling, which is all Qt's list does with
  // Home and End: here they choose the first and the last command.
  if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End) {
    QList<QAction*> items = actions();
    if (event->key() == Qt::Key_End) std::reverse(items.begin(), items.end());
    const auto chosen = std::find_if(items.begin(), items.end(), choosable);
    if (chosen != items.end()) setActiveAction(*chosen);
    event->accept();
    return;
  }
  // Space runs the chosen command as Enter does, whatever the style says of
  // Space in lists.
  if (event->key() == Qt::Key_Space && activeAction() != nullptr) {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, event->modifiers(), QStringLiteral("\r"),
                    event->isAutoRepeat());
    QMenu::keyPressEvent(&enter);
    event->setAccepted(enter.isAccepted());
    return;
  }
  if (worksTheList(event->key()) && !(chooses(event->key()) && activeAction() == nullptr)) {
    QMenu::keyPressEvent(event);
    return;
  }
  QPointer<QWidget> target = typingIn_;
  close();
  if (!target) return;
  QKeyEvent again(QEvent::KeyPress, event->key(), event->modifiers(), event->text(), event->isAutoRepeat());
  QApplication::sendEvent(target, &again);
}

}  // namespace ui::qt
