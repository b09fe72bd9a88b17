/*
 * Filters the key events of watched line edits and passes them on through send_. A release is only
 * reported, while the answer to a typed character decides whether the box takes it, gets another
 * or gets nothing. Returning true keeps the key from the box.
 */
#include "ui/qt/text_keys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include "ui/qt/key_codes.h"

namespace ui::qt {

TextKeys::TextKeys(Send send, QObject* parent) : QObject(parent), send_(std::move(send)) {}

void TextKeys::watch(QLineEdit& box, const ControlId& id) {
  boxes_[&box] = id;
  box.installEventFilter(this);
}

bool TextKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  auto it = boxes_.find(watched);
  if (it == boxes_.end()) return false;
  const ControlId id = it->second;  // the event may change the table
  auto* key = static_cast<QKeyEvent*>(event);
  if (event->type() == QEvent::KeyRelease) {
    // A held key repeats its releases too; those are not sent.
    if (!key->isAutoRepeat()) send_(Event::keyUp(id, windowsKeyCode(*key)));
    return false;
  }
  return keyPress(*static_cast<QLineEdit*>(watched), id, *key);
}

bool TextKeys::keyPress(QLineEdit& box, const ControlId& id, const QKeyEvent& key) {
  const std::optional<char16_t> typed = typedCharacter(key);
  if (!typed) return false;  // shortcuts, paste and keys that type nothing pass untouched
  // The handler may destroy the box, so the pointer is checked after the call.
  QPointer<QLineEdit> edit(&box);
  const std::optional<char16_t> result = send_(Event::keyPress(id, *typed));
  if (!edit || !result) return true;
  // An unchanged character is left to the box's own key handling.
  if (*result == *typed) return false;
  if (*result == 0 || *result == kEnterCharacter) return true;
  if (*result == kBackspaceCharacter)
    edit->backspace();
  else
    edit->insert(QString(QChar(*result)));
  return true;
}

}  // namespace ui::qt
