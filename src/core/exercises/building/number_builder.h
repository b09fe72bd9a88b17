#pragma once
// What the building screens share: a number shown in words, unit pieces and
// (on some screens) ten pieces shown one more at a time in index order,
// "Ricomincia" to clear them all and "Conferma" to judge the built value.
// While the screen waits for "avanti" it is "Conferma" that goes dark; the
// pieces can still be changed, but nothing is judged.

#include <cstdint>
#include <string>

#include "core/exercises/quantity_pieces.h"
#include "core/frame/schermata_esercizio.h"

namespace quorina {

class CostruttoreNumero : public SchermataEsercizio {
 public:
  // Pieces shown: units, and tens on the screens that have them.
  std::int16_t QuanteUnita = 0;
  std::int16_t QuanteDecine = 0;

  // One kind of piece: a control array, shown from index 0 upward.
  struct Pezzi {
    const char* nome;
    int limite;  // how many the screen has; 0: none of this kind
    NomePezzo parole;
  };
  // What the screen says of its pieces after each change: where they are
  // counted ("Ora", "Sull'abaco ora") and the sentence for none at all.
  struct Parlato {
    const char* ora;
    const char* vuoto;
  };
  enum class Pezzo { Unita, Decine };

 protected:
  // `quantiNumeri`: the numbers asked are 0 to quantiNumeri - 1.
  // `ricomincia`: the name of the button that clears the pieces.
  CostruttoreNumero(Contesto& contesto, const std::string& schermata, int quantiNumeri, Pezzi unita,
                    Pezzi decine, const char* ricomincia, Parlato parlato);

  // The number's name, "Conferma" and the clearing button, in the shared look.
  void aggiungiComandi(ui::Rect numero, ui::Font fontNumero, ui::Rect conferma, ui::Rect ricomincia);

  // One more piece, up to the limit; the last one off, down to none. A
  // change says how many pieces there are now; none says nothing.
  void Aggiungi(Pezzo pezzo);
  void Togli(Pezzo pezzo);

  void NuovoEsercizio() override;
  void AzzeraVariabili() override;
  void AbilitaRisposta(bool abilitata) override;
  void Avanti() override;
  void onOwnClick(const ui::ControlId& id) override;
  std::string DomandaParlata() const override;

 private:
  const Pezzi& pezzi(Pezzo pezzo) const { return pezzo == Pezzo::Unita ? unita_ : decine_; }
  std::int16_t& quante(Pezzo pezzo) { return pezzo == Pezzo::Unita ? QuanteUnita : QuanteDecine; }
  void Ricomincia();  // no piece shown
  void Conferma();
  void diciQuanti();

  int quantiNumeri_;
  Pezzi unita_, decine_;
  const char* ricomincia_;
  Parlato parlato_;
};

}  // namespace quorina
