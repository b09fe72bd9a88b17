#include "shells/qt/keyboard/text_keys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include "shells/qt/keyboard/key_codes.h"

namespace ui::qt {

TextKeys::TextKeys(Send send, QObject* parent) : QObject(parent), send_(std::move(send)) {}

void TextKeys::watch(QLineEdit& box, const ControlId& id) {
  boxes_[&box] = Box{id, {}, {}};
  box.installEventFilter(this);
}

bool TextKeys::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::FocusIn) return false;
  auto it = boxes_.find(watched);
  if (it == boxes_.end()) return false;
  Box& box = it->second;
  if (type == QEvent::FocusIn) {
    box.down.clear();  // keys that went down here before the box lost the focus come up elsewhere
    return false;
  }
  const ControlId id = box.id;  // the event may change the table
  auto* key = static_cast<QKeyEvent*>(event);
  const bool repeat = box.repeats.repeat(keyOf(*key));
  if (type == QEvent::KeyRelease) {
    if (!repeat && box.down.erase(key->key()) > 0) send_(Event::keyUp(id, windowsKeyCode(*key)));
    return false;
  }
  // A held key types again, but only its first stroke comes up as an answer.
  if (!repeat) box.down.insert(key->key());
  return keyPress(*static_cast<QLineEdit*>(watched), id, *key);
}

bool TextKeys::keyPress(QLineEdit& box, const ControlId& id, const QKeyEvent& key) {
  const std::optional<char16_t> typed = typedCharacter(key);
  if (!typed) return false;  // shortcuts, paste and keys that type nothing pass untouched
  QPointer<QLineEdit> edit(&box);
  const std::optional<char16_t> result = send_(Event::keyPress(id, *typed));
  if (!edit || !result) return true;
  if (*result == *typed) return false;
  if (*result == 0 || *result == kEnterCharacter) return true;
  if (*result == kBackspaceCharacter)
    edit->backspace();
  else
    edit->insert(QString(QChar(*result)));
  return true;
}

}  // namespace ui::qt
