/*
 * Works out where the keyboard may go by narrowing the screen's rows and then sorting what is
 * left. tabChain keeps the rows whose kind takes the keyboard; tabStops also asks the screen
 * whether they take input, keeps to a covering frame and drops what lies wholly hidden. Both hand
 * table rows to one sorter, and nextStop, startingFocus and focusOnArrival choose from the
 * resulting ids. Nothing is stored between calls, so an answer reflects the screen and stacking
 * passed in.
 */
#include "core/model/tab_order.h"

#include <algorithm>
#include <limits>

#include "core/model/reading_order.h"

namespace ui {

namespace {

// The frame a control lies in, or null for one that lies on the screen.
const Control* holderOf(const Screen& screen, const Control& c) {
  if (c.parent.empty()) return nullptr;
  const Control* holder = screen.find({c.parent, -1});
  // A parent that is not in the table, or is no frame, counts as none, so the control is then
  // placed from the screen's own corner.
  return holder && holder->kind == Kind::Frame ? holder : nullptr;
}

// Where a control lies on the screen; controls in a frame are placed from the
// frame's corner.
Rect placeOf(const Screen& screen, const Control& c) {
  Rect place = c.at;
  if (const Control* frame = holderOf(screen, c)) {
    place.left += frame->at.left;
    place.top += frame->at.top;
  }
  return place;
}

bool contains(const Rect& outer, const Rect& inner) {
  return outer.left <= inner.left && outer.top <= inner.top &&
         inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

// Whether row `above` hides row `below` wholly: both lie in one holder,
// `above` over `below` and all over it.
bool hides(const Screen& screen, const Stacking& stacking, std::size_t above, std::size_t below) {
  const Control& a = screen.controls()[above];
  const Control& b = screen.controls()[below];
  // Within one holder the raw rectangles share an origin and can be compared as they are. Two
  // equal rectangles contain each other, so the stacking alone decides which one hides the other.
  return holderOf(screen, a) == holderOf(screen, b) && stacking.over(above, below) && contains(a.at, b.at);
}

// The rows `rows` of the table in Tab order: the places the screen gives
// first, then the others as they read.
std::vector<ControlId> inTabOrder(const Screen& screen, const std::vector<std::size_t>& rows) {
  const auto& controls = screen.controls();
  std::vector<Rect> places;
  std::vector<ControlId> ids;
  for (std::size_t row : rows) {
    places.push_back(placeOf(screen, controls[row]));
    ids.push_back(controls[row].id);
  }
  std::vector<std::size_t> order = readingOrder(places, ids);
  // k counts within `rows`, not within the table. A zero or negative tabIndex ranks last, and the
  // stable sort keeps such controls as they read: A, B, C with 0, 2, 1 come out C, B, A.
  const auto given = [&](std::size_t k) {
    const int index = controls[rows[k]].tabIndex;
    return index > 0 ? index : std::numeric_limits<int>::max();
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return given(a) < given(b); });
  std::vector<ControlId> chain;
  chain.reserve(order.size());
  for (std::size_t k : order) chain.push_back(ids[k]);
  return chain;
}

}  // namespace

bool takesKeyboard(const Control& control) {
  switch (control.kind) {
    case Kind::Button:
      return !control.decorative;
    case Kind::TextBox:
    case Kind::Option:
      return true;
    case Kind::Label:
    case Kind::Picture:
      return control.focusable;
    case Kind::Frame:
    case Kind::Shape:
    case Kind::Line:
      return false;
  }
  return false;
}

bool takesFocus(const Screen& screen, const Control& control) {
  return takesKeyboard(control) && screen.takesInput(control);
}

std::vector<ControlId> tabChain(const Screen& screen) {
  std::vector<std::size_t> rows;
  const auto& controls = screen.controls();
  for (std::size_t i = 0; i < controls.size(); ++i)
    if (takesKeyboard(controls[i])) rows.push_back(i);
  return inTabOrder(screen, rows);
}

std::vector<ControlId> tabStops(const Screen& screen, const Stacking& stacking) {
  const auto& controls = screen.controls();
  const Control* covering = screen.coveringFrame();
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const Control& c = controls[i];
    if (!takesFocus(screen, c)) continue;
    // takesFocus already refuses what lies under a frame; this also drops controls standing clear
    // of it, which would otherwise stay reachable.
    if (covering && c.parent != covering->id.name) continue;
    rows.push_back(i);
  }
  // erase_if moves rows about while it tests them, so the test reads an untouched copy.
  const std::vector<std::size_t> candidates = rows;
  std::erase_if(rows, [&](std::size_t i) {
    return std::any_of(candidates.begin(), candidates.end(),
                       [&](std::size_t j) { return j != i && hides(screen, stacking, j, i); });
  });
  return inTabOrder(screen, rows);
}

std::optional<ControlId> nextStop(const Screen& screen, const Stacking& stacking, const ControlId* from,
                                  bool forward) {
  const std::vector<ControlId> stops = tabStops(screen, stacking);
  if (stops.empty()) return std::nullopt;
  const auto at = from ? std::find(stops.begin(), stops.end(), *from) : stops.end();
  if (at == stops.end()) return forward ? stops.front() : stops.back();
  if (forward) return at + 1 == stops.end() ? stops.front() : *(at + 1);
  return at == stops.begin() ? stops.back() : *(at - 1);
}

std::optional<ControlId> startingFocus(const Screen& screen, const Stacking& stacking) {
  // A frame that covers the screen holds the keyboard: on its chosen option.
  if (const Control* frame = screen.coveringFrame()) {
    for (const Control& c : screen.controls())
      if (c.parent == frame->id.name && c.kind == Kind::Option && c.checked && takesFocus(screen, c))
        return c.id;
    const std::vector<ControlId> stops = tabStops(screen, stacking);
    if (stops.empty()) return std::nullopt;
    return stops.front();
  }
  if (const Control* first = screen.find(screen.properties().firstFocus); first && takesFocus(screen, *first))
    return first->id;
  // The chain also holds hidden and disabled controls, so each is tested before it is taken.
  for (const ControlId& id : tabChain(screen))
    if (const Control* c = screen.find(id); c && takesFocus(screen, *c)) return id;
  return std::nullopt;
}

std::optional<ControlId> focusOnArrival(const Screen& screen, const Stacking& stacking) {
  // Until a first request focus() is only an empty id, hence the count. A request for a control
  // that cannot take the keyboard now falls back to the start.
  if (screen.focusRequests() > 0)
    if (const Control* asked = screen.find(screen.focus()); asked && takesFocus(screen, *asked))
      return asked->id;
  return startingFocus(screen, stacking);
}

}  // namespace ui
