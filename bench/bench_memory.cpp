// Resident memory with the menu shown: start-up, "Avvio", and once the menu
// is painted the figures from /proc/self/status.

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>

#include "app/programma.h"
#include "paint_watch.h"
#include "shown_screen.h"
#include "ui/qt/application.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_platform.h"

namespace {

QByteArray statusLine(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return "?";
  for (QByteArray line; !(line = status.readLine()).isEmpty();)
    if (line.startsWith(field)) return line.mid(static_cast<int>(qstrlen(field))).simplified();
  return "?";
}

}  // namespace

int main(int argc, char** argv) {
  bench::chooseOffscreenWithoutDisplay();
  bench::PaintWatch application(argc, argv);
  ui::qt::configureApplication(application);
  ui::ClockRandom random;
  ui::qt::QtPlatform platform;
  ui::qt::QtHost host;
  quorina::Programma program(random, platform, &host);
  quorina::Navigator& navigator = program.navigator();
  host.setDispatch(
      [&navigator](ui::Screen& screen, const ui::Event& event) { return navigator.dispatch(screen, event); });

  bool started = false;
  application.onPainted = [&](QWidget* window) {
    if (bench::shownScreen(window) == QLatin1String("FormAvvio") && !started) {
      started = true;
      // "Avvio", as the child's click would send it, once the paint is over.
      QTimer::singleShot(0, [&navigator] {
        if (ui::Screen* title = navigator.current())
          navigator.dispatch(*title, ui::Event::click({"Command1"}));
      });
    } else if (bench::shownScreen(window) == QLatin1String("FormMenu")) {
      // Measured once the title page, closed by "Avvio", has been deleted.
      QTimer::singleShot(0, [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::printf("resident memory with the menu shown (platform %s)\n",
                    QGuiApplication::platformName().toUtf8().constData());
        std::printf("  VmRSS: %s (budget 45 MB)\n", statusLine("VmRSS:").constData());
        for (const char* part : {"RssAnon:", "RssFile:", "RssShmem:", "VmHWM:"})
          std::printf("  %s %s\n", part, statusLine(part).constData());
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
  };
  program.Main();
  return QApplication::exec();
}
