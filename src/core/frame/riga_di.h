#pragma once
// Finds a screen's row in a per-screen settings table.

#include <stdexcept>
#include <string>
#include <vector>

namespace quorina {

// The row whose `schermata` is the given screen; asking for a screen the table
// does not hold is a programming error.
template <typename Row>
const Row& RigaDi(const std::vector<Row>& rows, const std::string& schermata, const char* famiglia) {
  for (const auto& row : rows)
    if (schermata == row.schermata) return row;
  throw std::logic_error(schermata + " is not " + famiglia);
}

}  // namespace quorina
