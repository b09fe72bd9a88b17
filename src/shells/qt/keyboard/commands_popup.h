#pragma once
// The adult's keyboard way to a screen's menu commands. A lone Alt does not
// touch the menu bar, so a child's stray Alt can never take the keys; F10 or
// the Menu key opens the bar's commands as a plainly visible list instead.
// Arrows, Enter, Space, Home, End and Escape work the list; any other key
// closes it and goes on to where the child was typing, as do Enter and Space
// before an item is chosen.

#include <QMenu>
#include <QPointer>

class QMenuBar;

namespace ui::qt {

class CommandsPopup : public QMenu {
  Q_OBJECT
 public:
  // Opens the bar's commands under its left end; the keys that close the
  // list without a choice go on to `typingIn`.
  static void open(QMenuBar& bar, QWidget* typingIn);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  CommandsPopup(QMenuBar& bar, QWidget* typingIn);

  QPointer<QWidget> typingIn_;
};

}  // namespace ui::qt
