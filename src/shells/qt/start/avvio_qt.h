#pragma once
// Runs Quorina on Qt: the core program, the Qt windows and the Qt platform.
// The program's main() and the launch benchmark start it the same way.

namespace ui::qt {
class QtHost;
class QtPlatform;
class VoiceModule;
}  // namespace ui::qt

namespace quorina {

class Programma;

// The sound player loads in the background as the first exercise opens: ahead
// of its first sound, and off the start path.
void PreparaSuoni(ui::qt::QtHost& host, ui::qt::QtPlatform& platform);

// Closing the window from the desktop asks "Vuoi uscire dal programma?", as
// the menu's "Esci" does, whatever screen is shown.
void ChiediPrimaDiChiudere(ui::qt::QtHost& host, Programma& program);

// With the voice (quorina --voce) every announcement is also said aloud. The
// voice loads in the background from the start; the first sentences wait for
// it, nothing else does.
void DaiLaVoce(ui::qt::QtHost& host, ui::qt::VoiceModule& voice);

// Needs a QApplication; returns when the program ends.
int EseguiSuQt(bool voce = false);

}  // namespace quorina
