/*
 * Maps screen names to factories, covering the opening screen, the menu and the exercises. Each
 * factory takes the Contesto at the moment of the call and hands back a newly allocated screen
 * that the caller owns. A class with a single screen is registered through make and a shared class
 * through twin, which also passes the screen's name on to the constructor.
 */
#include <memory>

#include "core/app/form_avvio.h"
#include "core/app/form_menu.h"
#include "core/app/programma.h"
#include "core/exercises/building/abacus_builders.h"
#include "core/exercises/building/unit_square_builders.h"
#include "core/exercises/operations/make_ten_drill.h"
#include "core/exercises/operations/number_bar_drills.h"
#include "core/exercises/operations/number_sentence_drills.h"
#include "core/exercises/operations/reach_a_number_drill.h"
#include "core/exercises/reading/abacus_readers.h"
#include "core/exercises/reading/scattered_units_readers.h"
#include "core/exercises/reading/tens_and_units_readers.h"
#include "core/exercises/sequence/comparison_drill.h"
#include "core/exercises/sequence/neighbour_drills.h"
#include "core/exercises/sequence/number_line_drills.h"
#include "core/exercises/sequence/number_writing_drills.h"
#include "core/exercises/sequence/ordering_drill.h"

namespace quorina {

namespace {

// Form must be constructible from a Contesto& alone; otherwise the entry that names it fails to
// compile.
template <typename Form>
ScreenFactory make() {
  return [](Contesto& contesto) { return std::make_unique<Form>(contesto); };
}

// Twins: one class serves several screens, told apart by name.
template <typename Form>
ScreenFactory twin(const char* name) {
  // The lambda keeps the pointer, not a copy of the text, so name has to live as long as the
  // catalog. A string literal does; the c_str() of a temporary string would not.
  return [name](Contesto& contesto) { return std::make_unique<Form>(contesto, name); };
}

}  // namespace

// To add a screen, include its header and add a line here. For a twin, the key and the argument
// must be the same text, as in {"Form17", twin<NumeroVicino>("Form17")}, since the compiler does
// not compare them.
ScreenCatalog CatalogoSchermate() {
  return {
      {"FormAvvio", make<FormAvvio>()},
      {"FormMenu", make<FormMenu>()},
      {"Form5", twin<LettoreAbaco>("Form5")},
      {"Form6", twin<LettoreAbaco>("Form6")},
      {"Form13", twin<LettoreAbaco>("Form13")},
      {"Form14", twin<LettoreAbaco>("Form14")},
      {"Form4", twin<CostruttoreAbaco>("Form4")},
      {"Form12", twin<CostruttoreAbaco>("Form12")},
      {"Form10", twin<LettoreDecineUnita>("Form10")},
      {"Form11", twin<LettoreDecineUnita>("Form11")},
      {"Form2", twin<LettoreUnitaSparse>("Form2")},
      {"Form3", twin<LettoreUnitaSparse>("Form3")},
      {"Form1", twin<CostruttoreQuadretti>("Form1")},
      {"Form9", twin<CostruttoreQuadretti>("Form9")},
      {"Form7", twin<ScritturaNumero>("Form7")},
      {"Form8", twin<ScritturaNumero>("Form8")},
      {"Form26", make<Form26>()},
      {"Form27", make<Form27>()},
      {"Form15", make<Form15>()},
      {"Form16", make<Form16>()},
      {"Form17", twin<NumeroVicino>("Form17")},
      {"Form18", twin<NumeroVicino>("Form18")},
      {"Form19", twin<NumeroVicino>("Form19")},
      {"Form23", twin<LineaGraduata>("Form23")},
      {"Form24", twin<LineaGraduata>("Form24")},
      {"Form25", make<Form25>()},
      {"Form20", twin<BarreNumeriche>("Form20")},
      {"FormBarreSottraz", twin<BarreNumeriche>("FormBarreSottraz")},
      {"Form22", twin<BarreNumeriche>("Form22")},
      {"Form28", make<Form28>()},
  };
}

}  // namespace quorina
