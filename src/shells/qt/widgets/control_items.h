#pragma once
// The widgets of one page, one per row of the screen's control table, in
// table order, with the state each was last given.

#include <QWidget>
#include <deque>

#include "core/model/control.h"

namespace ui::qt {

struct ControlItem {
  ControlId id;
  Kind kind = Kind::Label;
  QWidget* widget = nullptr;
  bool inFrame = false;  // placed relative to its frame
  Control applied;       // the state last given to the widget
  bool fresh = true;     // not yet given any state
};

class ControlItems {
 public:
  ControlItem& add() { return items_.emplace_back(); }
  std::size_t size() const { return items_.size(); }
  ControlItem& operator[](std::size_t i) { return items_[i]; }
  const ControlItem& operator[](std::size_t i) const { return items_[i]; }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  const ControlItem* find(const QObject* widget) const {
    for (const auto& item : items_)
      if (item.widget == widget) return &item;
    return nullptr;
  }
  const ControlItem* find(const ControlId& id) const {
    for (const auto& item : items_)
      if (item.id == id) return &item;
    return nullptr;
  }

 private:
  std::deque<ControlItem> items_;  // a deque keeps references stable as rows are added
};

}  // namespace ui::qt
