#pragma once
// A random source for tests: it hands out the scripted values in order, so a
// test states exactly which draws a screen makes. Past the script it goes on
// with a fixed pseudo-random sequence, for long runs.

#include <cstddef>
#include <deque>
#include <initializer_list>

#include "core/model/random.h"

namespace testing_support {

class ScriptedRandom : public ui::Random {
 public:
  ScriptedRandom() : fallback_(12345) {}
  ScriptedRandom(std::initializer_list<double> values) : script_(values), fallback_(12345) {}

  void script(std::initializer_list<double> values) { script_.insert(script_.end(), values); }
  // The value that makes draw(count, offset) give `value`.
  static double value(int value, int count, int offset = 0) { return (value - offset + 0.5) / count; }
  // Puts values in front of those already scripted.
  void prepend(std::initializer_list<double> values) { script_.insert(script_.begin(), values); }
  void scriptDraw(int result, int count, int offset = 0) { script_.push_back(value(result, count, offset)); }

  double next() override {
    ++draws_;
    if (script_.empty()) return fallback_.next();
    const double v = script_.front();
    script_.pop_front();
    return v;
  }
  void seedFromClock() override { ++seeds_; }

  std::size_t remaining() const { return script_.size(); }
  std::size_t draws() const { return draws_; }
  int seeds() const { return seeds_; }

 private:
  std::deque<double> script_;
  ui::ClockRandom fallback_;
  std::size_t draws_ = 0;
  int seeds_ = 0;
};

}  // namespace testing_support
