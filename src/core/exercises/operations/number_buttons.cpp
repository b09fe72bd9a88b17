/*
 * Lays out the eleven number buttons and hands a click on one to Scelto, with the array index as
 * the number itself, and other clicks to onAltroClick.
 */
#include "core/exercises/operations/number_buttons.h"

#include "core/model/controls.h"

namespace quorina {

namespace {

constexpr const char* kBottone = "Bottone";
constexpr int kNumeri = 11;
constexpr int kPasso = 840;
constexpr int kLato = 645;

}  // namespace

SchermataBottoniNumero::SchermataBottoniNumero(Contesto& contesto, const std::string& nome, int left, int top)
    : SchermataEsercizio(contesto, nome) {
  // A step of 840 and a side of 645 leave 195 twips between buttons; from left 210 the last one
  // starts at 8610.
  for (int i = 0; i < kNumeri; ++i)
    add(ui::button({kBottone, i}, std::to_string(i), {left + kPasso * i, top, kLato, kLato},
                   ui::arial(20.25)))
        .accessibleName = ParolaDi(i);
}

void SchermataBottoniNumero::AbilitaRisposta(bool abilitata) {
  for (int i = 0; i < kNumeri; ++i) control(kBottone, i).enabled = abilitata;
}

void SchermataBottoniNumero::onOwnClick(const ui::ControlId& id) {
  if (id.name == kBottone)
    Scelto(id.index);
  else
    onAltroClick(id);
}

}  // namespace quorina
