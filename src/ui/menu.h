#pragma once
// The menu bar of a screen: top-level commands and drop-down lists.

#include <string>
#include <vector>

namespace ui {

struct MenuItem {
  std::string name;
  std::string caption;
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  std::vector<MenuItem> items;  // non-empty: a drop-down list

  bool isList() const { return !items.empty(); }
};

}  // namespace ui
