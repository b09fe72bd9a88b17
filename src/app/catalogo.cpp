/*
 * Builds the table that pairs each screen's name with a factory for it. Nothing is constructed
 * while the table is made: a screen comes into being when its factory is called with a Contesto,
 * and the caller owns the result. Classes that serve one screen go through make, those that serve
 * several through twin.
 */
#include <memory>

#include "app/form_avvio.h"
#include "app/form_menu.h"
#include "app/programma.h"
#include "exercises/building/abacus_builders.h"
#include "exercises/building/unit_square_builders.h"
#include "exercises/operations/number_sentence_drills.h"
#include "exercises/reading/abacus_readers.h"
#include "exercises/reading/scattered_units_readers.h"
#include "exercises/reading/tens_and_units_readers.h"
#include "exercises/sequence/number_writing_drills.h"

namespace quorina {

namespace {

template <typename Form>
ScreenFactory make() {
  return [](Contesto& contesto) { return std::make_unique<Form>(contesto); };
}

// Twins: one class serves several screens, told apart by name.
template <typename Form>
ScreenFactory twin(const char* name) {
  // Only the pointer is captured, so the text must outlive the factory; the string literals used
  // below do.
  return [name](Contesto& contesto) { return std::make_unique<Form>(contesto, name); };
}

}  // namespace

// A twin's name is written twice, as key and as constructor argument; change both together.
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
  };
}

}  // namespace quorina
