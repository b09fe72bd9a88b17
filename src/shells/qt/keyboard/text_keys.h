#pragma once
// Keys in the text boxes of a page: every typed character goes through the
// screen, which may let it in, replace it or refuse it; a released key is
// reported with its Windows code when it went down in the same box. Paste and
// input-method text bypass this, as they must, and reach the screen as a
// change of text.

#include <QObject>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "core/model/event.h"
#include "shells/qt/keyboard/press_once.h"

class QKeyEvent;
class QLineEdit;

namespace ui::qt {

class TextKeys : public QObject {
  Q_OBJECT
 public:
  // Runs an event on the screen; nothing when the screen has gone.
  using Send = std::function<std::optional<char16_t>(const Event&)>;

  TextKeys(Send send, QObject* parent);
  void watch(QLineEdit& box, const ControlId& id);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool keyPress(QLineEdit& box, const ControlId& id, const QKeyEvent& key);

  struct Box {
    ControlId id;
    // Keys that went down here and are not yet up. The Enter that closes a
    // message box goes down in the box and comes up here: it is not an answer.
    std::set<int> down;
    KeyRepeats repeats;
  };

  Send send_;
  std::map<const QObject*, Box> boxes_;
};

}  // namespace ui::qt
