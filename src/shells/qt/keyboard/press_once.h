#pragma once
// One press of a child's hand is one press, everywhere in the program: on the
// controls of a page, on a page that the first press opened, on the menu bar,
// its lists and the message boxes. A run of clicks within the double-click
// interval presses once (with "prosegue automaticamente" the second click
// would land on the next question, unseen; on the menu it would land on the
// new page's menu bar), and a key held down presses once, however long it is
// held. The rules themselves are the core's (`ui::PressRun`,
// `ui::KeyRepeats`); this feeds them Qt's events.

#include "core/model/presses.h"

class QApplication;
class QKeyEvent;

namespace ui::qt {

// A key event as the core's repeat rule reads it.
KeyRepeats::Key keyOf(const QKeyEvent& key);

// Filters every mouse press and key of `application` through the rules, once
// however often it is called. Text boxes keep their keys (a wrong answer held
// on Enter counts again) and navigation keys (Tab, arrows, Home, End) go on
// repeating.
void pressOnceEverywhere(QApplication& application);

}  // namespace ui::qt
