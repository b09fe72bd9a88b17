#include "core/exercises/operations/make_ten_drill.h"

#include <string>

#include "core/frame/tavolozza.h"
#include "core/model/controls.h"

namespace quorina {

using namespace ui;

namespace {

constexpr int kDieci = 10;
constexpr Color kSfondoFinestra = 0xFFFFFF;  // the desktop's usual window background

const ControlId kFrase{"EtNumero", 0};

}  // namespace

Form25::Form25(Contesto& contesto) : SchermataBottoniNumero(contesto, "Form25", 105, 2940) {
  Control& frase = add(label(kFrase, "", {1800, 1320, 4935, 975}, arial(39.75)));
  frase.transparent = false;
  frase.backColor = kSfondoFinestra;
  frase.align = Align::Center;
}

void Form25::NuovoEsercizio() {
  CaricaColori(*this, ctx.random);
  int numero = ctx.random.draw(kDieci, 1);
  // Never the number just answered: a drawn 1 that repeats gives 0.
  if (numero == NumeroPrecedente) --numero;
  NumeroDato = static_cast<std::int16_t>(numero);
  control(kFrase.name, kFrase.index).caption = " " + std::to_string(NumeroDato) + " + __ = 10 ";
}

std::string Form25::DomandaParlata() const {
  return FraseScritta(control(kFrase.name, kFrase.index).caption);
}

std::string Form25::AttesaParlata() const { return DomandaParlata(); }

void Form25::MostraAttesa() {
  control(kFrase.name, kFrase.index).caption =
      " " + std::to_string(NumeroDato) + " + " + std::to_string(kDieci - NumeroDato) + " = 10 ";
}

void Form25::Scelto(int numero) {
  if (NumeroDato + numero != kDieci) {
    RispostaErrata();
    return;
  }
  RispostaEsatta();
  // Without the wait the next question has already been drawn: it is the one
  // the question after must not repeat.
  NumeroPrecedente = NumeroDato;
}

}  // namespace quorina
