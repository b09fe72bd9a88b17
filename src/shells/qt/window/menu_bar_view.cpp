#include "shells/qt/window/menu_bar_view.h"

#include <QMenu>

#include "shells/qt/drawing/appearance.h"
#include "shells/qt/drawing/display_font.h"

namespace ui::qt {

namespace {

// In the bar, a caption's trailing blanks space the commands apart, as
// designed; in a list they only make the style cut the caption short.
QString captionIn(bool list, const std::string& caption) {
  const QString text = toQString(caption);
  return list ? listCaption(text) : text;
}

}  // namespace

QString listCaption(QString caption) {
  while (caption.endsWith(u' ')) caption.chop(1);
  return caption;
}

MenuBarView::MenuBarView(QMenuBar& bar, const std::vector<MenuItem>& items, const QSize& page,
                         Trigger trigger)
    : bar_(bar), trigger_(std::move(trigger)) {
  // Sized before the commands go in, so that the bar is laid out once.
  bar_.setFont(displayFont(page, kMenuText));
  build(bar_, items);
  sync(items);
}

void MenuBarView::build(QWidget& container, const std::vector<MenuItem>& items) {
  for (const auto& item : items) {
    QAction* action = nullptr;
    const QString caption = captionIn(&container != &bar_, item.caption);
    if (item.isList()) {
      auto* menu = new QMenu(caption, &container);
      menu->setFont(bar_.font());  // a list is a window of its own, which takes no font from the bar
      build(*menu, item.items);
      action = menu->menuAction();
    } else {
      action = new QAction(caption, &container);
      const std::string name = item.name;
      QObject::connect(action, &QAction::triggered, action, [this, name] { trigger_(name); });
    }
    container.addAction(action);
    actions_[item.name] = action;
  }
}

void MenuBarView::sync(const std::vector<MenuItem>& items) { syncItems(items, false); }

void MenuBarView::syncItems(const std::vector<MenuItem>& items, bool inList) {
  for (const auto& item : items) {
    QAction* action = this->action(item.name);
    if (!action) continue;
    const QString caption = captionIn(inList, item.caption);
    if (action->text() != caption) action->setText(caption);
    if (action->isEnabled() != item.enabled) action->setEnabled(item.enabled);
    if (action->isVisible() != item.visible) action->setVisible(item.visible);
    if (item.isList()) {
      syncItems(item.items, true);
      continue;
    }
    // Only checked commands are checkable, so the others show no empty box.
    if (action->isCheckable() != item.checked) action->setCheckable(item.checked);
    if (action->isChecked() != item.checked) action->setChecked(item.checked);
  }
}

void MenuBarView::fitToPage(const QSize& page) {
  const QFont sized = displayFont(page, kMenuText);
  if (bar_.font() == sized) return;
  bar_.setFont(sized);
  for (QMenu* list : bar_.findChildren<QMenu*>()) list->setFont(sized);
}

QAction* MenuBarView::action(const std::string& name) const {
  auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

}  // namespace ui::qt
