#pragma once
// What every Qt program of the project sets up once: the program's name, a
// style that honours the screens' colours on every desktop, and Qt's own
// texts in Italian.

class QApplication;

namespace ui::qt {

void configureApplication(QApplication& application);

}  // namespace ui::qt
