#pragma once
// For the benchmarks: an application that reports when a paint cycle is over
// (the paint and the flush to the screen both done), and the clock the
// figures are taken on.

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

namespace bench {

inline long long monotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Without a display the benchmarks draw offscreen.
inline void chooseOffscreenWithoutDisplay() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

class PaintWatch : public QApplication {
 public:
  PaintWatch(int& argc, char** argv) : QApplication(argc, argv) {}

  // Called with the window once the event that painted in it is over (the
  // paint and the flush to the screen both done).
  std::function<void(QWidget* window)> onPainted;
  // When the last such event ended, on monotonicNanoseconds(); 0 before any.
  long long lastPaintEnd() const { return lastPaintEnd_; }

  bool notify(QObject* receiver, QEvent* event) override {
    const bool paint = event->type() == QEvent::Paint && receiver->isWidgetType();
    ++depth_;
    const bool result = QApplication::notify(receiver, event);
    --depth_;
    if (paint) painted_ = static_cast<QWidget*>(receiver)->window();
    if (depth_ == 0 && painted_) {
      QWidget* window = painted_;
      painted_ = nullptr;
      lastPaintEnd_ = monotonicNanoseconds();
      if (onPainted) onPainted(window);
    }
    return result;
  }

 private:
  int depth_ = 0;
  QPointer<QWidget> painted_;
  long long lastPaintEnd_ = 0;
};

// The line a launch child prints for the driver, then it leaves at once.
[[noreturn]] inline void reportPaintedAndExit() {
  std::printf("painted %lld\n", monotonicNanoseconds());
  std::fflush(stdout);
  std::_Exit(0);
}

}  // namespace bench
