/*
 * Joins the core program to the Qt window and platform through callbacks, then runs the event
 * loop. Opened screens may start the sound load, announcements go to the voice when asked for, and
 * events pass through the program's navigator, whose result returns to the host. The callbacks
 * refer to objects local to EseguiSuQt(), so the order in which those are built matters.
 */
#include "shells/qt/start/avvio_qt.h"

#include <QApplication>

#include "core/app/programma.h"
#include "core/app/uscita.h"
#include "core/frame/cornice.h"
#include "core/model/random.h"
#include "shells/qt/modules/voice_module.h"
#include "shells/qt/window/qt_host.h"
#include "shells/qt/window/qt_platform.h"

namespace quorina {

void PreparaSuoni(ui::qt::QtHost& host, ui::qt::QtPlatform& platform) {
  host.setOnOpened([&platform](const ui::Screen& screen) {
    if (EsisteCornice(screen.name())) platform.prepareSound();
  });
}

void ChiediPrimaDiChiudere(ui::qt::QtHost& host, Programma& program) {
  QObject::connect(&host.window(), &ui::qt::ShellWindow::closeRequested, &host.window(), [&program] {
    // With no current screen the request does nothing.
    if (ui::Screen* front = program.navigator().current()) UsciDalProgramma(program.contesto(), *front);
  });
}

void DaiLaVoce(ui::qt::QtHost& host, ui::qt::VoiceModule& voice) {
  voice.loadInBackground();
  host.setOnAnnouncement([&voice](const std::string& sentence) { voice.say(sentence); });
}

int EseguiSuQt(bool voce) {
  ui::ClockRandom random;
  ui::qt::QtPlatform platform;
  ui::qt::VoiceModule voice;  // outlives the pages that feed it
  ui::qt::QtHost host;
  if (voce) DaiLaVoce(host, voice);
  platform.setWindow(&host.window());
  PreparaSuoni(host, platform);
  Programma program(random, platform, &host);
  // Can be set once `program` exists, and before Main() starts it.
  host.setDispatch([&program](ui::Screen& screen, const ui::Event& event) {
    return program.navigator().dispatch(screen, event);
  });
  ChiediPrimaDiChiudere(host, program);
  program.Main();
  return QApplication::exec();
}

}  // namespace quorina
