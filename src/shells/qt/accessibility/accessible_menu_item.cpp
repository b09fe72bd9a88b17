/*
 * Wraps a QAction in an accessible interface, so that a screen reader can find, name and run a
 * command of a menu bar or menu. accessibleMenuItemFor looks for the widget that shows the action
 * and builds the interface around the two. Name, state and position are read from them at each
 * call, so nothing has to be refreshed when the action changes. A submenu appears as the item's
 * one child.
 */
#include "shells/qt/accessibility/accessible_menu_item.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>

namespace ui::qt {

namespace {

// The bar or the list the action is shown in.
QWidget* ownerOf(const QAction& action) {
  // An action may be associated with several objects: the first bar or menu found wins, and other
  // widgets are passed over.
  for (QObject* shownIn : action.associatedObjects())
    if (qobject_cast<QMenuBar*>(shownIn) || qobject_cast<QMenu*>(shownIn))
      return static_cast<QWidget*>(shownIn);
  return nullptr;
}

// The caption as said: no mnemonic marks ("&&" is one "&"), no blanks around it.
QString spokenCaption(const QString& caption) {
  QString spoken;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // A last "&" with nothing after it is kept as text.
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;  // the mark goes, the letter after it stays
    spoken += caption[i];
  }
  return spoken.trimmed();
}

class MenuItemInterface : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  MenuItemInterface(QAction* action, QWidget* owner) : action_(action), owner_(owner) {}

  // Turns false once the action or its owner is deleted. Most other methods use both pointers
  // directly, so this has to hold before they are called.
  bool isValid() const override { return action_ && owner_; }
  QObject* object() const override { return action_; }
  QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }

  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_); }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && action_->menu() ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
  }
  int childCount() const override { return action_->menu() ? 1 : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && action_->menu() && child->object() == action_->menu() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAccessibleInterface* menu = child(0);
    return menu && menu->rect().contains(x, y) ? menu : nullptr;
  }

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? spokenCaption(action_->text()) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    QRect at;
    if (auto* bar = qobject_cast<QMenuBar*>(owner_))
      at = bar->actionGeometry(action_);
    else if (auto* menu = qobject_cast<QMenu*>(owner_))
      at = menu->actionGeometry(action_);
    // actionGeometry answers in the owner's coordinates, while accessibility wants screen
    // coordinates.
    return at.translated(owner_->mapToGlobal(QPoint(0, 0)));
  }
  QAccessible::Role role() const override {
    return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!owner_->isVisible() || !action_->isVisible()) s.invisible = true;
    if (auto* bar = qobject_cast<QMenuBar*>(owner_); bar && bar->activeAction() == action_) s.focused = true;
    if (auto* menu = qobject_cast<QMenu*>(owner_); menu && menu->activeAction() == action_) s.focused = true;
    if (owner_->style()->styleHint(QStyle::SH_Menu_MouseTracking)) s.hotTracked = true;
    // A separator counts as disabled even if its action is enabled, as it cannot be run.
    if (action_->isSeparator() || !action_->isEnabled()) s.disabled = true;
    s.checkable = action_->isCheckable();
    s.checked = action_->isChecked();
    return s;
  }
  // Qt reaches doAction through this cast; without it the item could be read but not operated.
  void* interface_cast(QAccessible::InterfaceType kind) override {
    return kind == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override {
    if (action_->isSeparator()) return {};
    // A command with a submenu offers to show it in place of a press, so doAction gets a different
    // name for each sort.
    return {action_->menu() ? showMenuAction() : pressAction()};
  }
  void doAction(const QString& name) override {
    if (!action_->isEnabled()) return;
    if (name == pressAction()) {
      action_->trigger();
    } else if (name == showMenuAction()) {
      // Works as a toggle: an open submenu is hidden, otherwise the item becomes the active one of
      // its bar or menu.
      if (action_->menu() && action_->menu()->isVisible())
        action_->menu()->hide();
      else if (auto* bar = qobject_cast<QMenuBar*>(owner_))
        bar->setActiveAction(action_);
      else if (auto* menu = qobject_cast<QMenu*>(owner_))
        menu->setActiveAction(action_);
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // QPointer goes null when Qt deletes the object, which is what isValid tests.
  QPointer<QAction> action_;
  QPointer<QWidget> owner_;
};

}  // namespace

QAccessibleInterface* accessibleMenuItemFor(QObject* object) {
  auto* action = qobject_cast<QAction*>(object);
  QWidget* owner = action ? ownerOf(*action) : nullptr;
  // On null, interfaceFor goes on to its other cases; a new interface passes through it to Qt,
  // which keeps and deletes it.
  return owner ? new MenuItemInterface(action, owner) : nullptr;
}

}  // namespace ui::qt
