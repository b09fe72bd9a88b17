#include "shells/qt/accessibility/accessible_roles.h"

#include <QAccessibleWidget>
#include <functional>
#include <utility>

#include "shells/qt/accessibility/accessible_menu_item.h"
#include "shells/qt/accessibility/announcer.h"
#include "shells/qt/widgets/control_widgets.h"

namespace ui::qt {

namespace {

class AnnouncerInterface : public QAccessibleWidget {
 public:
  explicit AnnouncerInterface(Announcer* announcer)
      : QAccessibleWidget(announcer, QAccessible::Notification) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return static_cast<const Announcer*>(widget())->toScreenReader();
    return QAccessibleWidget::text(kind);
  }
};

// A control that is pressed like a button, and may be checked.
class PressableInterface : public QAccessibleWidget {
 public:
  PressableInterface(QWidget* widget, QAccessible::Role role, std::function<void()> press,
                     std::function<bool()> checked = {})
      : QAccessibleWidget(widget, role), press_(std::move(press)), checked_(std::move(checked)) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (checked_) {
      state.checkable = true;
      state.checked = checked_();
    }
    return state;
  }
  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action != pressAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    if (widget()->isEnabled()) press_();
  }

 private:
  std::function<void()> press_;
  std::function<bool()> checked_;
};

QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
  // Qt asks once for each class of the object's line, the most derived
  // first: ours answer there, or leave the object to Qt.
  if (!object || className != QLatin1String(object->metaObject()->className())) return nullptr;
  if (auto* announcer = qobject_cast<Announcer*>(object)) return new AnnouncerInterface(announcer);
  if (QAccessibleInterface* command = accessibleMenuItemFor(object)) return command;
  if (auto* option = qobject_cast<OptionButton*>(object))
    return new PressableInterface(
        option, QAccessible::RadioButton, [option] { option->click(); },
        [option] { return option->isChecked(); });
  if (auto* button = qobject_cast<CaptionButton*>(object); button && button->decorative())
    return new QAccessibleWidget(button, QAccessible::Graphic);
  if (auto* label = qobject_cast<ControlLabel*>(object)) {
    if (label->focusPolicy() != Qt::NoFocus)
      return new PressableInterface(label, QAccessible::Button, [label] { emit label->clicked(); });
    if (qobject_cast<PictureWidget*>(object)) return new QAccessibleWidget(label, QAccessible::Graphic);
  }
  return nullptr;
}

}  // namespace

void installAccessibleRoles() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(&interfaceFor);
}

}  // namespace ui::qt
