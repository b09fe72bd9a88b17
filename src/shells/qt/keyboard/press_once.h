#pragma once
// One press of a child's hand is one press of a control, for every button,
// option and label that can be pressed: the second click of a double click is
// no new click (with "prosegue automaticamente" it would land on the next
// question, unseen), and a key held down presses once, however long it is
// held (the key's repeats never press again).

#include <QtGlobal>

class QKeyEvent;
class QWidget;

namespace ui::qt {

// Tells a held key's repeats from new strokes. The toolkit marks repeats only
// when the release and the press the key's repeat sends come together; when
// the press is late, both look like a new stroke. They still share the moment
// the window system gave them, which no hand can: a press at the very moment
// its key went up is a repeat. Feed it every press and release, in order.
class KeyRepeats {
 public:
  // Whether `key` is a repeat; a release is remembered for the next press.
  bool repeat(const QKeyEvent& key);

 private:
  int lastUpKey_ = 0;
  quint64 lastUpTime_ = 0;
};

// Makes `control` answer each press of the hand once.
void pressOnce(QWidget& control);

}  // namespace ui::qt
