/*
 * Turns the places of controls into the order in which they are read: rows from the top down, each
 * row from left to right. Given ids as well, it first gathers members of a control array that
 * stand above one another into columns, orders these blocks as if each were one control, then
 * writes out the members of each. The results are indexes into places.
 */
#include "core/model/reading_order.h"

#include <algorithm>
#include <numeric>

namespace ui {

namespace {

// A block read as one: a single place, or a column of one control array.
struct Block {
  Rect at;
  std::vector<std::size_t> members;  // top to bottom
};

Rect unite(const Rect& a, const Rect& b) {
  const int left = std::min(a.left, b.left);
  const int top = std::min(a.top, b.top);
  const int right = std::max(a.left + a.width, b.left + b.width);
  const int bottom = std::max(a.top + a.height, b.top + b.height);
  return {left, top, right - left, bottom - top};
}

// Touching edges count as side by side: a place that ends at 100 and one that starts at 100 share
// no column.
bool sideBySide(const Rect& a, const Rect& b) {
  return a.left >= b.left + b.width || b.left >= a.left + a.width;
}

}  // namespace

std::vector<std::size_t> readingOrder(const std::vector<Rect>& places) {
  std::vector<std::size_t> order(places.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return places[a].top < places[b].top; });
  auto rowStart = order.begin();
  while (rowStart != order.end()) {
    const Rect& first = places[*rowStart];
    // Only the topmost place sets the limit of its row, so a row can't creep downwards. With top
    // 100 and height 40, a top of 119 joins the row and 120 starts the next.
    const int middle = first.top + first.height / 2;
    // The search begins after the first place, so each row takes at least one, even of height 0,
    // and the loop ends.
    auto rowEnd =
        std::find_if(rowStart + 1, order.end(), [&](std::size_t i) { return places[i].top >= middle; });
    std::stable_sort(rowStart, rowEnd,
                     [&](std::size_t a, std::size_t b) { return places[a].left < places[b].left; });
    rowStart = rowEnd;
  }
  return order;
}

std::vector<std::size_t> readingOrder(const std::vector<Rect>& places, const std::vector<ControlId>& ids) {
  std::vector<std::size_t> byTop(places.size());
  std::iota(byTop.begin(), byTop.end(), std::size_t{0});
  std::stable_sort(byTop.begin(), byTop.end(),
                   [&](std::size_t a, std::size_t b) { return places[a].top < places[b].top; });
  // From the top down, each member of an array joins the column of its array
  // that it overlaps from side to side, if there is one.
  std::vector<Block> blocks;
  for (std::size_t i : byTop) {
    const bool inArray = i < ids.size() && ids[i].index >= 0;
    auto column = blocks.end();
    if (inArray)
      column = std::find_if(blocks.begin(), blocks.end(), [&](const Block& b) {
        const ControlId& first = ids[b.members.front()];
        return first.index >= 0 && first.name == ids[i].name && !sideBySide(b.at, places[i]);
      });
    if (column == blocks.end()) {
      blocks.push_back({places[i], {i}});
      continue;
    }
    // The column widens with each member, so the next one down is compared with its whole reach so
    // far.
    column->at = unite(column->at, places[i]);
    column->members.push_back(i);
  }
  std::vector<Rect> blockPlaces;
  for (const Block& b : blocks) blockPlaces.push_back(b.at);
  std::vector<std::size_t> order;
  order.reserve(places.size());
  for (std::size_t b : readingOrder(blockPlaces))
    order.insert(order.end(), blocks[b].members.begin(), blocks[b].members.end());
  return order;
}

}  // namespace ui
