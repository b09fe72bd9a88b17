#pragma once
// The program's one source of random numbers, injected everywhere it is used.

#include <cstdint>
#include <random>

namespace ui {

class Random {
 public:
  virtual ~Random() = default;
  // A number uniform in [0, 1).
  virtual double next() = 0;
  // Starts a new sequence from the system clock.
  virtual void seedFromClock() = 0;

  // A uniform integer from `offset` to `offset + count - 1`: the integer part
  // of r * count, plus offset. Every draw of the program goes through here.
  int draw(int count, int offset = 0) { return static_cast<int>(next() * count) + offset; }
};

// The production source: a Mersenne twister seeded from the clock.
class ClockRandom : public Random {
 public:
  ClockRandom();
  explicit ClockRandom(std::uint64_t seed) : engine_(seed) {}
  double next() override;
  void seedFromClock() override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace ui
