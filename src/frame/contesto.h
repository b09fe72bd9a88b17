#pragma once
// What every screen receives: the program state and the program's one random
// source, platform and navigation.

#include "frame/stato_programma.h"
#include "ui/navigation.h"
#include "ui/platform.h"
#include "ui/random.h"

namespace quorina {

struct Contesto {
  StatoProgramma& stato;
  ui::Random& random;
  ui::Platform& platform;
  ui::Navigation& navigation;
};

}  // namespace quorina
