#pragma once
// The order in which a reader meets the controls of a screen: row by row from
// the top, left to right within a row. Tab follows it.

#include <cstddef>
#include <vector>

#include "core/model/control.h"

namespace ui {

// The indices of `places` in reading order. A place belongs to the row of the
// place above it when its top lies above the middle of that row's first place,
// so controls that are only roughly aligned still read as one row.
std::vector<std::size_t> readingOrder(const std::vector<Rect>& places);

// The same, knowing which control stands at each place: the members of one
// control array that stand one under another (a column of number buttons, of
// options) are read as one block, top to bottom, where the column stands, as
// a child reads a list rather than a line that cuts through it.
std::vector<std::size_t> readingOrder(const std::vector<Rect>& places, const std::vector<ControlId>& ids);

}  // namespace ui
