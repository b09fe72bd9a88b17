#pragma once
// Runs Quorina on Qt: the core program, the Qt windows and the Qt platform.
// The program's main() and the launch benchmark start it the same way.

namespace ui::qt {
class QtHost;
class QtPlatform;
}  // namespace ui::qt

namespace quorina {

class Programma;

// The sound player loads in the background as the first exercise opens: ahead
// of its first sound, and off the start path.
void PreparaSuoni(ui::qt::QtHost& host, ui::qt::QtPlatform& platform);

// Closing the window from the desktop asks "Vuoi uscire dal programma?", as
// the menu's "Esci" does, whatever screen is shown.
void ChiediPrimaDiChiudere(ui::qt::QtHost& host, Programma& program);

// Needs a QApplication; returns when the program ends.
int EseguiSuQt();

}  // namespace quorina
