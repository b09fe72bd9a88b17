#pragma once
// The unit-square builders: a number is shown in words and the child builds
// it with blue unit squares ("Unità") and, on Form9, red ten bars ("Decine"),
// a piece at a time, then presses "Conferma". Two screens, one class, a row
// of settings each.

#include <string>

#include "core/exercises/building/number_builder.h"
#include "core/frame/cornice.h"

namespace quorina {

struct CostruttoreQuadrettiConfig {
  const char* schermata;
  int quantiNumeri;                // numbers asked: 0 to quantiNumeri - 1
  bool decine;                     // ten bars beside the squares
  Punto (*quadretto)(int indice);  // where Unita(indice) stands
  ui::Rect ricomincia, conferma, unita, bottoneDecine;
};

const CostruttoreQuadrettiConfig& ConfigCostruttoreQuadretti(const std::string& schermata);

// QuanteUnita and QuanteDecine count the squares and the bars shown.
class CostruttoreQuadretti : public CostruttoreNumero {
 public:
  CostruttoreQuadretti(Contesto& contesto, const std::string& schermata);

 protected:
  void onOwnClick(const ui::ControlId& id) override;

 private:
  const CostruttoreQuadrettiConfig& config_;
};

}  // namespace quorina
