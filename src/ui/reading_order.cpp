/*
 * Sorts indices by top, then cuts them into rows and sorts each row by left. Stable sorts keep the
 * input order for ties.
 */
#include "ui/reading_order.h"

#include <algorithm>
#include <numeric>

namespace ui {

std::vector<std::size_t> readingOrder(const std::vector<Rect>& places) {
  std::vector<std::size_t> order(places.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return places[a].top < places[b].top; });
  auto rowStart = order.begin();
  while (rowStart != order.end()) {
    const Rect& first = places[*rowStart];
    // With top 10 and height 20, a place at top 19 joins the row and one at 20 starts the next.
    const int middle = first.top + first.height / 2;
    auto rowEnd =
        std::find_if(rowStart + 1, order.end(), [&](std::size_t i) { return places[i].top >= middle; });
    std::stable_sort(rowStart, rowEnd,
                     [&](std::size_t a, std::size_t b) { return places[a].left < places[b].left; });
    rowStart = rowEnd;
  }
  return order;
}

}  // namespace ui
