#include "shells/qt/keyboard/tab_chain.h"

#include <algorithm>
#include <limits>

#include "core/model/reading_order.h"

namespace ui::qt {

namespace {

// Where a control lies on the screen; controls in a frame are placed from the
// frame's corner.
Rect placeOf(const std::vector<Control>& controls, const Control& c, bool inFrame) {
  Rect place = c.at;
  if (inFrame)
    for (const Control& frame : controls)
      if (frame.kind == Kind::Frame && frame.id.name == c.parent) {
        place.left += frame.at.left;
        place.top += frame.at.top;
        break;
      }
  return place;
}

// The rows `rows` of the table in Tab order.
std::vector<QWidget*> inTabOrder(const std::vector<Control>& controls, const ControlItems& items,
                                 const std::vector<std::size_t>& rows) {
  std::vector<Rect> places;
  std::vector<ControlId> ids;
  for (std::size_t row : rows) {
    places.push_back(placeOf(controls, controls[row], items[row].inFrame));
    ids.push_back(controls[row].id);
  }
  std::vector<std::size_t> order = readingOrder(places, ids);
  // Places the screen gives first, then the others as they read.
  const auto place = [&](std::size_t k) {
    const int index = controls[rows[k]].tabIndex;
    return index > 0 ? index : std::numeric_limits<int>::max();
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return place(a) < place(b); });
  std::vector<QWidget*> widgets;
  widgets.reserve(order.size());
  for (std::size_t k : order) widgets.push_back(items[rows[k]].widget);
  return widgets;
}

// Whether `above` hides `below` wholly: both lie in one parent, `above` over
// `below` (raised later) and all over it.
bool hides(QWidget* above, QWidget* below) {
  const QObject* parent = below->parent();
  if (above->parent() != parent || !parent) return false;
  const QObjectList& siblings = parent->children();
  return siblings.indexOf(above) > siblings.indexOf(below) && above->geometry().contains(below->geometry());
}

}  // namespace

std::vector<QWidget*> tabChain(const std::vector<Control>& controls, const ControlItems& items) {
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < items.size() && i < controls.size(); ++i)
    if (items[i].widget->focusPolicy() & Qt::TabFocus) rows.push_back(i);
  return inTabOrder(controls, items, rows);
}

std::vector<QWidget*> tabStops(const Screen& screen, const ControlItems& items) {
  const auto& controls = screen.controls();
  const Control* covering = screen.coveringFrame();
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < items.size() && i < controls.size(); ++i) {
    const Control& c = controls[i];
    const QWidget& widget = *items[i].widget;
    if (!(widget.focusPolicy() & Qt::TabFocus) || !widget.isEnabled() || !screen.takesInput(c)) continue;
    if (covering && c.parent != covering->id.name) continue;
    rows.push_back(i);
  }
  const std::vector<std::size_t> candidates = rows;
  std::erase_if(rows, [&](std::size_t i) {
    return std::any_of(candidates.begin(), candidates.end(),
                       [&](std::size_t j) { return j != i && hides(items[j].widget, items[i].widget); });
  });
  return inTabOrder(controls, items, rows);
}

}  // namespace ui::qt
