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

// A menu command (or an item of a drop-down list).
inline MenuItem menuCommand(std::string name, std::string caption, bool checked = false) {
  MenuItem item;
  item.name = std::move(name);
  item.caption = std::move(caption);
  item.checked = checked;
  return item;
}

// A drop-down list holding `items`.
inline MenuItem menuList(std::string name, std::string caption, std::vector<MenuItem> items) {
  MenuItem list = menuCommand(std::move(name), std::move(caption));
  list.items = std::move(items);
  return list;
}

}  // namespace ui
