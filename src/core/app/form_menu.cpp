/*
 * Lays out the menu from one table and turns clicks on it into screen openings. The constructor
 * adds the controls, load() fills in what depends on the shared state, and onClick() writes that
 * state back. The wait choice and the last exercise thus outlive the menu, which asks to close
 * whenever an exercise opens. Layout and click lookup read the same table, so a new row brings its
 * button and its action together.
 */
#include "core/app/form_menu.h"

#include "core/app/uscita.h"
#include "core/frame/tavolozza.h"
#include "core/model/controls.h"

namespace quorina {

using namespace ui;

// Clicks are matched by button name, so each name must occur once, and "opens" must be a name the
// screen catalog knows. Rows run down four columns 2400 twips apart: with buttons 2200 wide, the
// first column ends at 2320 and the second starts at 2520.
const std::vector<VoceMenu>& VociMenu() {
  // Built on the first call and then shared, so the returned reference stays valid between calls.
  static const std::vector<VoceMenu> voci = {
      {"Command2", "componi il numero con le unità (fino a 9)", 120, 105, 9.75, "Form1"},
      {"Command7", "dalle unità al numero in lettere (fino a 9)", 120, 840, 9.75, "Form2"},
      {"Command19", "dalle unità al numero in cifre (fino a 9)", 120, 1560, 9.75, "Form3"},
      {"Command4", "dal numero all'abaco (fino a 9)", 120, 2280, 9.75, "Form4"},
      {"Command20", "dall'abaco al numero in lettere (fino a 9)", 120, 3000, 9.75, "Form5"},
      {"Command21", "dall'abaco al numero in cifre (fino a 9)", 120, 3720, 9.75, "Form6"},
      {"Command3", "componi il numero con decine e unità (fino a 10)", 120, 4440, 9, "Form9"},
      {"Command11", "da decine e unità al numero in lettere (fino a 10)", 120, 5160, 9, "Form10"},
      {"Command8", "da decine e unità al numero in cifre (fino a 10)", 2520, 120, 9, "Form11"},
      {"Command26", "dal numero all'abaco (fino a 10)", 2520, 840, 9.75, "Form12"},
      {"Command25", "dall'abaco al numero in lettere (fino a 10)", 2520, 1560, 9.75, "Form13"},
      {"Command18", "dall'abaco al numero in cifre (fino a 10)", 2520, 2280, 9.75, "Form14"},
      {"Command6", "scrivi il numero in cifre", 2520, 3000, 9.75, "Form7"},
      {"Command22", "scrivi il numero in lettere", 2520, 3720, 9.75, "Form8"},
      {"Command27", "raggiungere un numero aggiungendo o togliendo", 2520, 4440, 9, "Form28"},
      {"Command13", ">  <  =", 2520, 5160, 9.75, "Form15"},
      {"Command12", "ordina i numeri", 4920, 120, 9.75, "Form16"},
      {"Command14", "trova il numero in mezzo", 4920, 840, 9.75, "Form17"},
      {"Command15", "trova il numero  successivo", 4920, 1560, 9.75, "Form18"},
      {"Command16", "trova il numero  precedente", 4920, 2280, 9.75, "Form19"},
      {"Command23", "addizioni con l'uso di barre numeriche", 4920, 3000, 9.75, "Form20"},
      {"Command10", "sottrazioni con l'uso di barre numeriche", 4920, 3720, 9.75, "FormBarreSottraz"},
      {"Command24", "addizioni e sottrazioni con l'uso di barre numeriche", 4920, 4440, 9.75, "Form22"},
      {"Command28", "linea graduata fino a  10", 4920, 5160, 9.75, "Form23"},
      {"Command30", "linea graduata non da 0", 7320, 120, 9.75, "Form24"},
      {"Command17", "componi il  10", 7320, 840, 9.75, "Form25"},
      {"Command5", "addizioni ", 7320, 1560, 9.75, "Form26"},
      {"Command9", "sottrazioni", 7320, 2280, 9.75, "Form27"},
  };
  return voci;
}

FormMenu::FormMenu(Contesto& contesto)
    : Screen(fullScreen("FormMenu", 10530, 7320, 0x80FFFF, "")), ctx_(contesto) {
  properties().spokenName = "Menu degli esercizi";
  properties().revisited = true;
  for (const auto& voce : VociMenu())
    add(button({voce.button}, voce.caption, {voce.left, voce.top, 2200, 675}, arial(voce.points)));
  // The signs alone say nothing aloud.
  control("Command13").accessibleName = "maggiore, minore, uguale";
  // Spans the last two columns: 4920 + 4605 = 9525, level to within 5 twips with their right edge
  // at 7320 + 2200 = 9520.
  add(button({"Command1"}, "Esci", {4920, 5880, 4605, 675}, arial(9.75)));
  // The index doubles as the value of the setting: 1 waits, 0 goes on. load() and onClick() both
  // count on it.
  add(option({"Option1", 1}, "attende la pressione del bottone per proseguire", {7320, 3120, 2775, 1215},
             arial(12)));
  add(option({"Option1", 0}, "prosegue automaticamente  negli esercizi", {7320, 4320, 3015, 1215},
             arial(12)));
}

void FormMenu::load() {
  selectOption({"Option1", ctx_.stato.AttendiBottone ? 1 : 0});
  CaricaColori(*this, ctx_.random);
  // Copied after CaricaColori, so that both options match the background as that call leaves it.
  control("Option1", 0).backColor = properties().background;
  control("Option1", 1).backColor = properties().background;
  announce("Menu degli esercizi. Scegli un esercizio, oppure Esci.");
  // Back from an exercise, the keyboard is where the child left the menu.
  if (!ctx_.stato.ultimoEsercizio.empty()) setFocus({ctx_.stato.ultimoEsercizio});
}

// An id that is neither an option, "Esci" nor in the table falls through and does nothing.
void FormMenu::onClick(const ControlId& id) {
  if (id.name == "Option1") {
    ctx_.stato.AttendiBottone = id.index != 0;
    return;
  }
  if (id.name == "Command1") {
    UsciDalProgramma(ctx_, *this);
    return;
  }
  for (const auto& voce : VociMenu()) {
    if (id.name != voce.button) continue;
    // This is the button's name, not the screen's, because load() uses it to place the focus.
    ctx_.stato.ultimoEsercizio = voce.button;
    // The exercise opens first and the menu closes only if that worked, so a name the catalog
    // lacks leaves the menu in place.
    if (ctx_.navigation.show(voce.opens)) ctx_.navigation.close(*this);
    return;
  }
}

}  // namespace quorina
