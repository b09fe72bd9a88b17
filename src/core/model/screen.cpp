#include "core/model/screen.h"

#include <functional>
#include <stdexcept>

namespace ui {

namespace {

// The item with this name, if it and every list above it can be chosen.
const MenuItem* choosable(const std::vector<MenuItem>& items, const std::string& name) {
  for (const auto& item : items) {
    if (!item.enabled || !item.visible) continue;
    if (item.name == name) return &item;
    if (const auto* inner = choosable(item.items, name)) return inner;
  }
  return nullptr;
}

MenuItem* findIn(std::vector<MenuItem>& items, const std::string& name) {
  for (auto& item : items) {
    if (item.name == name) return &item;
    if (auto* inner = findIn(item.items, name)) return inner;
  }
  return nullptr;
}

bool overlap(const Rect& a, const Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

}  // namespace

bool Screen::shown(const Control& control) const {
  if (!control.visible) return false;
  if (control.parent.empty()) return true;
  const Control* holder = find({control.parent, -1});
  return holder && shown(*holder);
}

bool Screen::takesInput(const Control& control) const {
  if (!shown(control) || !control.enabled) return false;
  if (control.parent.empty()) return !frameOver(control);
  const Control* holder = find({control.parent, -1});
  return holder && takesInput(*holder);
}

// Controls inside a frame move with it and lie over it; the others lie in two
// layers as the shell stacks them (labels, shapes, lines and pictures under
// the rest), a later row over an earlier one in the same layer.
const Control* Screen::frameOver(const Control& control) const {
  if (!control.parent.empty() || control.kind == Kind::Line) return nullptr;
  const Control* const first = controls_.data();
  const std::less<const Control*> before;
  if (before(&control, first) || !before(&control, first + controls_.size()))
    return nullptr;  // not a row here
  for (const Control& frame : controls_) {
    if (frame.kind != Kind::Frame || &frame == &control || !shown(frame)) continue;
    const bool above = control.lightweight() || &frame > &control;
    if (above && overlap(frame.at, control.at)) return &frame;
  }
  return nullptr;
}

const Control* Screen::coveringFrame() const {
  for (const Control& c : controls_)
    if (shown(c))
      if (const Control* frame = frameOver(c)) return frame;
  return nullptr;
}

Control* Screen::find(const ControlId& id) {
  for (auto& c : controls_)
    if (c.id == id) return &c;
  return nullptr;
}

const Control* Screen::find(const ControlId& id) const { return const_cast<Screen*>(this)->find(id); }

Control& Screen::control(const std::string& name, int index) {
  if (auto* c = find({name, index})) return *c;
  throw std::logic_error(props_.name + " has no control " + name + "(" + std::to_string(index) + ")");
}

const Control& Screen::control(const std::string& name, int index) const {
  return const_cast<Screen*>(this)->control(name, index);
}

MenuItem& Screen::menuItem(const std::string& name) {
  if (auto* item = findIn(menu_, name)) return *item;
  throw std::logic_error(props_.name + " has no menu item " + name);
}

const MenuItem* Screen::findMenuItem(const std::string& name) const {
  return findIn(const_cast<std::vector<MenuItem>&>(menu_), name);
}

void Screen::selectOption(const ControlId& id) {
  Control& chosen = control(id.name, id.index);
  for (auto& c : controls_)
    if (c.kind == Kind::Option && c.parent == chosen.parent) c.checked = false;
  chosen.checked = true;
  onClick(id);
}

void Screen::setFocus(const ControlId& id) {
  focus_ = id;
  ++focusRequests_;
}

Control& Screen::add(Control control) {
  controls_.push_back(std::move(control));
  return controls_.back();
}

void Screen::announce(const std::string& sentence) {
  if (sentence.empty()) return;
  if (announcing_) {
    announcement_ += ' ';
    announcement_ += sentence;
    return;
  }
  announcement_ = sentence;
  announcing_ = true;
  ++announcementSerial_;
}

char16_t Screen::handle(const Event& event) {
  beginEvent();
  const char16_t result = run(event);
  onEventEnd();
  return result;
}

void Screen::runEvent(const std::function<void()>& work) {
  beginEvent();
  work();
  onEventEnd();
}

char16_t Screen::run(const Event& event) {
  // Events on controls that the table does not hold (or a menu command it does
  // not have) are dropped here, so a handler only ever sees real controls.
  if (event.type == EventType::Menu) {
    if (choosable(menu_, event.menu)) onMenu(event.menu);
    return 0;
  }
  // Like a real toolkit, hidden or disabled controls take no input.
  Control* control = find(event.control);
  if (!control || !takesInput(*control)) return 0;
  switch (event.type) {
    case EventType::Click:
      if (control->kind == Kind::Option) {
        selectOption(event.control);
        break;
      }
      onClick(event.control);
      break;
    case EventType::MouseDown:
      onMouseDown(event.control, event.button);
      break;
    case EventType::KeyPress:
      return onKeyPress(event.control, event.character);
    case EventType::KeyUp:
      onKeyUp(event.control, event.keyCode);
      break;
    case EventType::Change:
      if (control->kind != Kind::TextBox) break;  // only a text box can be typed into
      control->caption = event.text;
      onChange(event.control);
      break;
    case EventType::Drop:
      if (const Control* target = find(event.target); target && shown(*target))
        onDrop(event.control, event.target);
      break;
    case EventType::Menu:
      break;
  }
  return 0;
}

}  // namespace ui
