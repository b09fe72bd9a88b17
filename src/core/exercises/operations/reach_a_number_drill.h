#pragma once
// The reach-a-number drill: a target number, a strip that already holds some
// unit squares and a bin holding the others. The child moves squares between
// the bin and the strip, by dragging them or with the keyboard, until the
// strip holds the target, then presses "Conferma".

#include <array>
#include <cstdint>

#include "core/frame/schermata_esercizio.h"

namespace quorina {

class Form28 : public SchermataEsercizio {
 public:
  static constexpr int kQuadretti = 10;
  static constexpr int kNelCestino = 0;

  explicit Form28(Contesto& contesto);

  // The squares on the strip: always as many as can be seen there.
  std::int16_t QuanteUnita = 0;

  // Where square i lies: on slot 1 to 10 of the strip, or kNelCestino.
  int Posto(int i) const { return posti_[static_cast<std::size_t>(i)]; }

 protected:
  void NuovoEsercizio() override;
  void AbilitaRisposta(bool abilitata) override;
  void onOwnClick(const ui::ControlId& id) override;
  void onDrop(const ui::ControlId& dragged, const ui::ControlId& target) override;
  std::string DomandaParlata() const override;

 private:
  // A square from the bin goes to the lowest free slot of the strip; a square
  // already on the strip stays where it is.
  void sulNastro(int i);
  // A square from the strip goes to the bin; one already there stays.
  void nelCestino(int i);
  void metti(int i, int posto);
  void direSpostamento();
  void conferma();

  std::array<int, kQuadretti> posti_{};
};

}  // namespace quorina
