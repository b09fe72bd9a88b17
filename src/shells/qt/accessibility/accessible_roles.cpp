#include "shells/qt/accessibility/accessible_roles.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QVariant>
#include <optional>

#include "shells/qt/accessibility/accessible_menu_item.h"
#include "shells/qt/accessibility/announcer.h"
#include "shells/qt/widgets/control_widgets.h"

namespace ui::qt {

namespace {

constexpr const char* kRoleProperty = "quorinaAccessibleRole";
constexpr const char* kExposedProperty = "quorinaExposed";
constexpr const char* kShownOnlyProperty = "quorinaShownChildrenOnly";

// What the core exposes, else what shows.
bool exposed(const QWidget& widget) {
  if (widget.isWindow()) return false;
  const QVariant byCore = widget.property(kExposedProperty);
  return byCore.isValid() ? byCore.toBool() : !widget.isHidden();
}

std::optional<AccessibleRole> coreRole(const QObject* object) {
  const QVariant role = object->property(kRoleProperty);
  if (!role.isValid()) return std::nullopt;
  return static_cast<AccessibleRole>(role.toInt());
}

// The core's roles that Qt's own view of our widgets gets wrong; the others
// (push buttons, boxes, labels, frames) Qt tells as they are, with its text
// interfaces.
std::optional<QAccessible::Role> correctedRole(const QObject* object) {
  const std::optional<AccessibleRole> role = coreRole(object);
  if (!role) return std::nullopt;
  switch (*role) {
    case AccessibleRole::RadioButton:
      return QAccessible::RadioButton;
    case AccessibleRole::Graphic:
      return QAccessible::Graphic;
    case AccessibleRole::Button:
      if (qobject_cast<const ControlLabel*>(object)) return QAccessible::Button;
      return std::nullopt;
    case AccessibleRole::Text:
    case AccessibleRole::Entry:
    case AccessibleRole::Group:
      return std::nullopt;
  }
  return std::nullopt;
}

class AnnouncerInterface : public QAccessibleWidget {
 public:
  explicit AnnouncerInterface(Announcer* announcer)
      : QAccessibleWidget(announcer, QAccessible::Notification) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return static_cast<const Announcer*>(widget())->toScreenReader();
    return QAccessibleWidget::text(kind);
  }
};

// A control's widget in the role the core gives it, asked afresh each time
// since the control may change (a label that comes to take the keyboard).
// One that is pressed like a button, and may be checked, can be pressed by
// a screen reader.
class ControlInterface : public QAccessibleWidget {
 public:
  explicit ControlInterface(QWidget* widget) : QAccessibleWidget(widget) {}

  QAccessible::Role role() const override {
    return correctedRole(widget()).value_or(QAccessibleWidget::role());
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (auto* option = qobject_cast<OptionButton*>(widget())) {
      state.checkable = true;
      state.checked = option->isChecked();
    }
    return state;
  }
  QStringList actionNames() const override {
    if (!pressable()) return QAccessibleWidget::actionNames();
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action != pressAction() || !pressable()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    if (!widget()->isEnabled()) return;
    if (auto* option = qobject_cast<OptionButton*>(widget()))
      option->click();
    else if (auto* label = qobject_cast<ControlLabel*>(widget()))
      emit label->clicked();
  }

 private:
  bool pressable() const {
    const QAccessible::Role r = role();
    return r == QAccessible::RadioButton ||
           (r == QAccessible::Button && qobject_cast<ControlLabel*>(widget()));
  }
};

// A message box's text. Orca reads a box's texts when it comes to the box's
// window, which it does not always do as the box opens (after a click on the
// menu bar it went straight to "Sì"): the text is a notification, said when
// the box shows and once more as it becomes the active window, so it is heard
// whichever way the box opened. Its own name is its text.
bool isMessageText(const QObject* object) {
  return object->objectName() == QLatin1String("qt_msgbox_label") && qobject_cast<const QLabel*>(object) &&
         qobject_cast<const QMessageBox*>(object->parent());
}

class MessageTextInterface : public QAccessibleWidget {
 public:
  explicit MessageTextInterface(QLabel* text) : QAccessibleWidget(text, QAccessible::Notification) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
    return QAccessibleWidget::text(kind);
  }
};

// Tells the screen reader of the box's text again as the box becomes active.
class MessageTextWatch : public QObject {
 public:
  explicit MessageTextWatch(QLabel* text) : QObject(text), text_(text) {
    text->window()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate && text_ && watched == text_->window())
      QMetaObject::invokeMethod(
          this,
          [this] {
            if (!text_ || !text_->isVisible()) return;
            QAccessibleEvent shown(text_.data(), QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&shown);
          },
          Qt::QueuedConnection);
    return false;
  }

 private:
  QPointer<QLabel> text_;
};

// A container whose hidden children are not there for a screen reader.
class ShownChildrenInterface : public QAccessibleWidget {
 public:
  explicit ShownChildrenInterface(QWidget* widget)
      : QAccessibleWidget(widget, widget->isWindow() ? QAccessible::Window : QAccessible::Client) {}

  int childCount() const override { return static_cast<int>(shownChildren().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> shown = shownChildren();
    if (index < 0 || index >= shown.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(shown[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    return static_cast<int>(shownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  QList<QWidget*> shownChildren() const {
    QList<QWidget*> shown;
    for (QObject* object : widget()->children())
      if (auto* child = qobject_cast<QWidget*>(object); child && exposed(*child)) shown << child;
    return shown;
  }
};

QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
  // Qt asks once for each class of the object's line, the most derived
  // first: ours answer there, or leave the object to Qt.
  if (!object || className != QLatin1String(object->metaObject()->className())) return nullptr;
  if (auto* announcer = qobject_cast<Announcer*>(object)) return new AnnouncerInterface(announcer);
  if (QAccessibleInterface* command = accessibleMenuItemFor(object)) return command;
  if (isMessageText(object)) {
    auto* text = static_cast<QLabel*>(object);
    new MessageTextWatch(text);  // goes with the label
    return new MessageTextInterface(text);
  }
  if (object->property(kShownOnlyProperty).toBool())
    return new ShownChildrenInterface(static_cast<QWidget*>(object));
  if (object->isWidgetType() && correctedRole(object))
    return new ControlInterface(static_cast<QWidget*>(object));
  return nullptr;
}

}  // namespace

void installAccessibleRoles() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(&interfaceFor);
}

void setAccessibleRole(QWidget& widget, AccessibleRole role) {
  const QVariant value(static_cast<int>(role));
  if (widget.property(kRoleProperty) != value) widget.setProperty(kRoleProperty, value);
}

void setExposed(QWidget& widget, bool exposed) {
  const QVariant value(exposed);
  if (widget.property(kExposedProperty) != value) widget.setProperty(kExposedProperty, value);
}

void exposeShownChildrenOnly(QWidget& container) {
  installAccessibleRoles();
  container.setProperty(kShownOnlyProperty, true);
}

}  // namespace ui::qt
