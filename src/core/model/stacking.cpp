/*
 * Keeps the stacking as two tables, each the inverse of the other, so that comparing two rows
 * takes two lookups but a change of order means renumbering the heights.
 */
#include "core/model/stacking.h"

#include <algorithm>

namespace ui {

Stacking::Stacking(const std::vector<Control>& controls) {
  for (const bool lower : {true, false})
    for (std::size_t row = 0; row < controls.size(); ++row)
      if (controls[row].lightweight() == lower) bottomUp_.push_back(row);
  height_.resize(controls.size());
  for (std::size_t h = 0; h < bottomUp_.size(); ++h) height_[bottomUp_[h]] = h;
}

void Stacking::bringToFront(std::size_t row) {
  const auto at = std::find(bottomUp_.begin(), bottomUp_.end(), row);
  if (at == bottomUp_.end()) return;
  // Order 2, 0, 1 becomes 2, 1, 0 for row 0; the others keep their order.
  std::rotate(at, at + 1, bottomUp_.end());
  for (std::size_t h = 0; h < bottomUp_.size(); ++h) height_[bottomUp_[h]] = h;
}

bool Stacking::over(std::size_t upper, std::size_t lower) const {
  if (upper >= height_.size()) return false;
  if (lower >= height_.size()) return true;
  return height_[upper] > height_[lower];
}

}  // namespace ui
