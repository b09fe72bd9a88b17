#pragma once
// The comparison drill: two numbers side by side, and the child clicks the
// sign that stands between them: ">", "<" or "=".

#include <cstdint>

#include "core/frame/schermata_esercizio.h"

namespace quorina {

class Form15 : public SchermataEsercizio {
 public:
  explicit Form15(Contesto& contesto);

  std::int16_t PrimoNumero = 0;    // the left number
  std::int16_t SecondoNumero = 0;  // the right number
  std::int16_t SegnoEsatto = 0;    // the index of the right sign button

 protected:
  void NuovoEsercizio() override;
  void AbilitaRisposta(bool abilitata) override;
  std::string DomandaParlata() const override;
  void MostraAttesa() override;
  std::string AttesaParlata() const override;
  void Avanti() override;
  void onOwnClick(const ui::ControlId& id) override;

 private:
  int segnoScelto_ = 0;  // the sign clicked last, shown while waiting
};

}  // namespace quorina
