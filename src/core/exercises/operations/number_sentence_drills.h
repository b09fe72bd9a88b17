#pragma once
// The number-sentence drills: a one-line addition (Form26) or subtraction
// (Form27) with one number blanked out by underscores; the child types the
// missing number. The two screens share everything but their numbers, their
// sentence forms and their sub-mode menu.

#include <cstdint>
#include <string>
#include <vector>

#include "core/frame/frasi.h"
#include "core/frame/schermata_testo.h"

namespace quorina {

// One kind of question: the sentence shown, the completed sentence and the
// letter of the number that fills the blank. Numbers stand in the texts as
// "{X}", X being the letter of a number of the question.
struct FormaFrase {
  const char* domanda;
  const char* completa;
  char risposta;
};

class FraseNumerica : public SchermataTesto {
 public:
  // The number that fills the blank, and the sentence with it filled in.
  std::int16_t RispostaGiusta = 0;
  std::string FraseCompleta;

  void load() override;

 protected:
  // `tipi`: the items of the sub-mode list, the first one checked.
  FraseNumerica(Contesto& contesto, const std::string& nome, ui::Rect frase, ui::Rect risposta,
                std::vector<ui::MenuItem> tipi);

  // The question to build: which form, with which numbers.
  struct Domanda {
    const FormaFrase& forma;
    NumeriFrase numeri;
  };
  // Draws the question's numbers and then, if the sub-mode allows several, its form.
  virtual Domanda Componi() = 0;
  // The sub-mode item at this position of the list was chosen.
  virtual void ScegliTipo(std::size_t voce) = 0;

  // Among `quante` forms from the `prima`, one drawn at random (no draw for a single one).
  std::size_t ScegliForma(int prima, int quante);

  void NuovoEsercizio() final;
  bool Esatta(const std::string& testo) final;
  void MostraAttesa() final;
  std::string AttesaParlata() const final;
  void onOwnMenu(const std::string& name) final;
  std::string DomandaParlata() const final;
};

// Additions with a sum from 4 to 10: find the sum, an addend, or either.
class Form26 : public FraseNumerica {
 public:
  explicit Form26(Contesto& contesto);
  std::int16_t TipoDomanda = 1;  // 1 the sum, 2 an addend, 3 mixed

 protected:
  void AzzeraVariabili() override { TipoDomanda = 1; }
  Domanda Componi() override;
  void ScegliTipo(std::size_t voce) override { TipoDomanda = static_cast<std::int16_t>(voce + 1); }
};

// Subtractions of numbers up to 10: find the difference, or any of the numbers.
class Form27 : public FraseNumerica {
 public:
  explicit Form27(Contesto& contesto);
  bool TrovaResto = true;  // true: the difference; false: subtrahend, difference or minuend

 protected:
  void AzzeraVariabili() override { TrovaResto = true; }
  Domanda Componi() override;
  void ScegliTipo(std::size_t voce) override { TrovaResto = voce == 0; }
};

}  // namespace quorina
