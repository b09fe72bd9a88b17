/*
 * Wires state, navigator and context together; context and navigator refer to each other, so
 * attach() completes the link after construction.
 */
#include "core/app/programma.h"

namespace quorina {

Programma::Programma(ui::Random& random, ui::Platform& platform, ui::ScreenHost* host)
    : navigator_(CatalogoSchermate(), platform), contesto_{stato_, random, platform, navigator_} {
  navigator_.attach(contesto_);
  navigator_.setHost(host);
}

void Programma::Main() {
  contesto_.random.seedFromClock();
  stato_.AttendiBottone = true;
  navigator_.show("FormAvvio");
}

}  // namespace quorina
