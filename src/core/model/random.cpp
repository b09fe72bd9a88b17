#include "core/model/random.h"

#include <chrono>

namespace ui {

ClockRandom::ClockRandom() { seedFromClock(); }

double ClockRandom::next() {
  // 53 random bits make a double in [0, 1) that never rounds up to 1.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void ClockRandom::seedFromClock() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  engine_.seed(static_cast<std::uint64_t>(ticks));
}

}  // namespace ui
