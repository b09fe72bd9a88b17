#pragma once
// The whole program without its toolkit: the state, the navigator and the
// context that every screen receives. The Qt shell and the tests both run it.

#include "core/app/navigator.h"
#include "core/frame/contesto.h"

namespace quorina {

// Every screen the program can open, by name.
ScreenCatalog CatalogoSchermate();

class Programma {
 public:
  Programma(ui::Random& random, ui::Platform& platform, ui::ScreenHost* host = nullptr);

  // Start-up: seeds the random source, switches the wait option on and shows
  // the title screen.
  void Main();

  StatoProgramma& stato() { return stato_; }
  Navigator& navigator() { return navigator_; }
  Contesto& contesto() { return contesto_; }

 private:
  StatoProgramma stato_;
  Navigator navigator_;
  Contesto contesto_;
};

}  // namespace quorina
