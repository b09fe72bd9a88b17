// Renders screens to PNG files, offscreen, for looking at them:
//   render_screen <ScreenName> <out.png> [width height] [seed] [menu command]
//   render_screen --all <outdir> [width height] [seed]
// The program runs as after start-up (waiting for "avanti"), with a fixed
// random seed so that the same command draws the same picture.

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>
#include <string>
#include <vector>

#include "core/app/programma.h"
#include "shells/qt/start/application.h"
#include "shells/qt/window/qt_host.h"

namespace {

// Answers every message box without showing it, and stays silent.
class SilentPlatform : public ui::Platform {
 public:
  void ask(const ui::Message& message, std::function<void(ui::Answer)> answered) override {
    answered(message.buttons == ui::MessageButtons::Ok ? ui::Answer::Ok : ui::Answer::Yes);
  }
  void play(const std::string&) override {}
  void quit() override {}
};

// The fixed seed stays even where a screen reseeds from the clock.
class SeededRandom : public ui::ClockRandom {
 public:
  using ClockRandom::ClockRandom;
  void seedFromClock() override {}
};

int usage() {
  std::fprintf(stderr,
               "usage: render_screen <ScreenName> <out.png> [width height] [seed] [menu command]\n"
               "       render_screen --all <outdir> [width height] [seed]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ui::qt::configureApplication(application);

  const QStringList args = QApplication::arguments();
  if (args.size() != 3 && args.size() != 5 && args.size() != 6 && args.size() != 7) return usage();
  const bool all = args[1] == QLatin1String("--all");
  // A menu command chosen before the picture is taken, such as one that shows a frame.
  const std::string command = args.size() == 7 && !all ? args[6].toStdString() : std::string();
  bool ok = true, okWidth = true, okHeight = true;
  const int width = args.size() >= 5 ? args[3].toInt(&okWidth) : 1024;
  const int height = args.size() >= 5 ? args[4].toInt(&okHeight) : 768;
  const qulonglong seed = args.size() >= 6 ? args[5].toULongLong(&ok) : 1;
  if (!ok || !okWidth || !okHeight || width <= 0 || height <= 0) return usage();

  SeededRandom random(seed);
  SilentPlatform platform;
  ui::qt::QtHost host;
  quorina::Programma program(random, platform, &host);
  host.setDispatch([&program](ui::Screen& screen, const ui::Event& event) {
    return program.navigator().dispatch(screen, event);
  });
  program.stato().AttendiBottone = true;

  std::vector<std::pair<std::string, QString>> jobs;  // screen, file
  if (all) {
    QDir().mkpath(args[2]);
    for (const auto& [name, factory] : quorina::CatalogoSchermate())
      jobs.emplace_back(name, QDir(args[2]).filePath(QString::fromStdString(name) + QStringLiteral(".png")));
  } else {
    jobs.emplace_back(args[1].toStdString(), args[2]);
  }

  int failures = 0;
  quorina::Navigator& navigator = program.navigator();
  for (const auto& [name, file] : jobs) {
    if (!navigator.show(name)) {
      std::fprintf(stderr, "render_screen: no screen named %s\n", name.c_str());
      ++failures;
      continue;
    }
    ui::Screen& screen = *navigator.current();
    if (!command.empty()) navigator.dispatch(screen, ui::Event::menuCommand(command));
    ui::qt::ShellWindow& window = host.window();
    window.setWindowState(Qt::WindowNoState);
    window.resize(width, height);
    QCoreApplication::processEvents();
    if (!window.grab().save(file)) {
      std::fprintf(stderr, "render_screen: cannot write %s\n", qPrintable(file));
      ++failures;
    } else {
      std::printf("%s -> %s\n", name.c_str(), qPrintable(file));
    }
    navigator.close(screen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return failures == 0 ? 0 : 1;
}
