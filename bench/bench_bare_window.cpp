// The baseline of bench_launch: a bare Qt window with one label, full
// screen, linked with Qt Widgets only. Prints when it is first painted.

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "paint_watch.h"

int main(int argc, char** argv) {
  bench::chooseOffscreenWithoutDisplay();
  bench::PaintWatch application(argc, argv);
  application.onPainted = [](QWidget*) { bench::reportPaintedAndExit(); };
  QWidget window;
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  auto* label = new QLabel(QStringLiteral("Quorina"), &window);
  label->move(100, 100);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    window.setGeometry(screen->availableGeometry());
  window.showFullScreen();
  return QApplication::exec();
}
