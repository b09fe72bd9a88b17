#pragma once
// One press of a child's hand is one press of a control, for every button,
// option and label that can be pressed: the second click of a double click is
// no new click (with "prosegue automaticamente" it would land on the next
// question, unseen), and a key held down presses once, however long it is
// held (the key's repeats never press again).

class QWidget;

namespace ui::qt {

// Makes `control` answer each press of the hand once.
void pressOnce(QWidget& control);

}  // namespace ui::qt
