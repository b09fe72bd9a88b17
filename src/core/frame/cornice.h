#pragma once
// The per-screen table of the exercise screen frame: window, menu captions,
// where the frame's controls stand, and how each screen departs from the
// standard set-up.

#include <string>

#include "core/model/control.h"
#include "core/model/screen.h"

namespace quorina {

// When the set-up steps run.
enum class Impostazione {
  AlCaricamento,   // every step when the screen loads
  AllAttivazione,  // every step when the screen has become active
  Divisa,          // steps 2 and 3 (and the screen's own variables) on load, steps 1 and 5 when active
};

// Which score counters set-up step 3 zeroes.
enum class Azzeramento { Entrambi, Nessuno, SoloEsatti };

struct Punto {
  int left, top;
};

// Where the score labels, their titles and the two faces stand.
struct Punteggio {
  Punto label1, esatti, label2, errati, icone;
};

struct Cornice {
  const char* schermata;
  int larghezza, altezza;  // design size in twips
  ui::BorderStyle bordo;
  const char* titolo;
  int spaziDopoAzzera;        // blanks after "Azzera conteggio"
  int spaziDopoInformazioni;  // blanks after "Informazioni"
  Punteggio punteggio;
  ui::Rect avanti;
  Impostazione impostazione;
  Azzeramento azzeramento;
  bool avantiAbilitato;  // "avanti" enabled from the start
  bool iconaSorridente;  // the smiling face as window icon (else the toolkit's)
};

// The frame row of an exercise screen; throws for a name that is not one.
const Cornice& CorniceDi(const std::string& schermata);
bool EsisteCornice(const std::string& schermata);

}  // namespace quorina
