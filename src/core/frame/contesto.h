#pragma once
// What every screen receives: the program state and the program's one random
// source, platform and navigation.

#include "core/frame/stato_programma.h"
#include "core/model/navigation.h"
#include "core/model/platform.h"
#include "core/model/random.h"

namespace quorina {

struct Contesto {
  StatoProgramma& stato;
  ui::Random& random;
  ui::Platform& platform;
  ui::Navigation& navigation;
};

}  // namespace quorina
