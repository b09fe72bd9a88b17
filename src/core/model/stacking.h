#pragma once
// Which control lies over which on a screen. Labels, shapes, lines and
// pictures lie under the other controls; within each layer a later row lies
// over an earlier one; a control brought to the front (a label while it takes
// the keyboard) lies over every other from then on. Controls in a frame lie
// in the frame, ordered among themselves by the same rule.

#include <cstddef>
#include <vector>

#include "core/model/control.h"

namespace ui {

class Stacking {
 public:
  Stacking() = default;
  // The order of a table's rows as the screen is built.
  explicit Stacking(const std::vector<Control>& controls);

  // The rows from the bottom up: the order in which a shell raises them.
  const std::vector<std::size_t>& bottomUp() const { return bottomUp_; }
  // Lays a row over every other.
  void bringToFront(std::size_t row);
  // Whether row `upper` lies over row `lower`; rows it does not hold lie under all.
  bool over(std::size_t upper, std::size_t lower) const;

 private:
  std::vector<std::size_t> bottomUp_;
  std::vector<std::size_t> height_;  // each row's place in `bottomUp_`
};

}  // namespace ui
