#pragma once
// The browser's random source: a Mersenne twister whose seed comes from the
// page (the crypto API, or a seed given to replay a run).

#include <random>

#include "core/model/random.h"

namespace ui::web {

class WebRandom : public Random {
 public:
  WebRandom();
  double next() override;
  // Takes a fresh seed from the page.
  void seedFromClock() override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace ui::web
