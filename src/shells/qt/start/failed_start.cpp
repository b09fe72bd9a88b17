#include "shells/qt/start/failed_start.h"

#include <QtGlobal>
#include <cstdlib>

namespace ui::qt {

namespace {

// Qt's message handler is a plain function, so what it needs lives here.
struct Watch {
  int* argc = nullptr;
  char** argv = nullptr;
  ArgumentsOnFailedStart::Answer answer;
  QtMessageHandler previous = nullptr;
};
Watch watch;

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg && *watch.argc > 1) {
    const std::vector<std::string> leftover(watch.argv + 1, watch.argv + *watch.argc);
    // Qt is half made: leave at once, without running its destructors.
    std::_Exit(watch.answer(leftover));
  }
  watch.previous(type, context, message);
}

}  // namespace

ArgumentsOnFailedStart::ArgumentsOnFailedStart(int& argc, char** argv, Answer answer) {
  watch = {&argc, argv, std::move(answer), nullptr};
  watch.previous = qInstallMessageHandler(handleMessage);
}

ArgumentsOnFailedStart::~ArgumentsOnFailedStart() {
  qInstallMessageHandler(watch.previous);
  watch = {};
}

}  // namespace ui::qt
