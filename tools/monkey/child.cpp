#include "monkey/child.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>

#include "core/app/form_menu.h"
#include "monkey/texts.h"

namespace monkey {

namespace {

// Menu commands no screen has, and near misses of real ones.
const std::array<const char*, 5> kUnknownCommands = {"", "mnuNessuno", "MENUAZZERA", "mnuesci", "Esci"};

// Mouse button codes: the three real ones often, then chords and nonsense.
const std::array<int, 16> kButtons = {1, 1, 1, 1, 1, 1, 2, 2, 4, 3, 5, 7, 0, -1, 8, 255};

// Key codes besides Enter: Backspace, Tab, Escape, blank, digits, letters, F1,
// the largest code, nonsense.
const std::array<int, 12> kKeyCodes = {8, 9, 27, 32, 48, 55, 65, 112, 0, 65535, -1, 13 + 65536};

std::string idText(const ui::ControlId& id) {
  return id.index < 0 ? id.name : id.name + "(" + std::to_string(id.index) + ")";
}

// A text shown with its non-printable bytes escaped, cut short.
std::string shortText(const std::string& text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size() && i < 32; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 32 && c < 127 && c != '"' && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  out += text.size() > 32 ? "...\"" : "\"";
  return out + " (" + std::to_string(text.size()) + " bytes)";
}

void collectNames(const std::vector<ui::MenuItem>& items, std::vector<std::string>& names) {
  for (const auto& item : items) {
    names.push_back(item.name);
    collectNames(item.items, names);
  }
}

}  // namespace

std::string Describe(const ui::Event& event) {
  const std::string id = idText(event.control);
  switch (event.type) {
    case ui::EventType::Click:
      return "Click " + id;
    case ui::EventType::MouseDown:
      return "MouseDown " + id + " button " + std::to_string(event.button);
    case ui::EventType::KeyPress:
      return "KeyPress " + id + " char " + std::to_string(static_cast<unsigned>(event.character));
    case ui::EventType::KeyUp:
      return "KeyUp " + id + " key " + std::to_string(event.keyCode);
    case ui::EventType::Change:
      return "Change " + id + " " + shortText(event.text);
    case ui::EventType::Drop:
      return "Drop " + id + " on " + idText(event.target);
    case ui::EventType::Menu:
      return "Menu " + shortText(event.menu);
  }
  return "?";
}

bool Child::exists(const std::string& screen) const {
  return std::find(catalog_.begin(), catalog_.end(), screen) != catalog_.end();
}

std::uint64_t Child::visits(const std::string& screen) const {
  const auto it = visits_.find(screen);
  return it == visits_.end() ? 0 : it->second;
}

ui::Event Child::next(const ui::Screen& screen, int target) {
  if (enterNext_) {
    // Half the pastes are followed at once by Enter, as a child answering would.
    enterNext_ = false;
    if (const ui::Control* box = screen.find(box_); box && box->kind == ui::Kind::TextBox)
      return ui::Event::keyUp(box_, ui::kKeyEnter);
  }
  if (screen.name() == "FormMenu") return onMenuScreen(screen, target);
  if (screen.name() == "FormAvvio" && chance(60)) return ui::Event::click({"Command1"});
  return anyEvent(screen, target, screen.findMenuItem("mnuEsci") != nullptr);
}

ui::Event Child::onMenuScreen(const ui::Screen& screen, int target) {
  const int roll = static_cast<int>(rng_() % 100);
  if (roll < 10) return ui::Event::click({"Option1", static_cast<int>(below(2))});
  if (roll < 15) return ui::Event::click({"Command1"});  // "Esci": the run ends on Yes
  if (roll < 80) {
    std::vector<const quorina::VoceMenu*> open;
    for (const auto& voce : quorina::VociMenu())
      if (exists(voce.opens)) open.push_back(&voce);
    if (!open.empty()) {
      if (chance(75)) {
        // The exercises opened least, one of them at random.
        std::uint64_t least = UINT64_MAX;
        for (const auto* voce : open) least = std::min(least, visits(voce->opens));
        std::erase_if(open, [&](const auto* voce) { return visits(voce->opens) != least; });
      }
      return ui::Event::click({open[below(open.size())]->button});
    }
  }
  return anyEvent(screen, target, false);
}

ui::Event Child::anyEvent(const ui::Screen& screen, int target, bool exercise) {
  const int roll = static_cast<int>(rng_() % 100);
  if (roll < 8) return menuCommand(screen, exercise);
  if (roll < 26) {
    // Pasting only reaches text boxes; a screen without one gets a click instead.
    const ui::ControlId box = textBoxOrAny(screen);
    const ui::Control* c = screen.find(box);
    if (c && c->kind == ui::Kind::TextBox) {
      enterNext_ = chance(50);
      box_ = box;
      return ui::Event::change(box, PastedText(rng_, target));
    }
    return ui::Event::click(anyShown(screen));
  }
  if (roll < 42) {
    const int code = chance(70) ? ui::kKeyEnter : kKeyCodes[below(kKeyCodes.size())];
    return ui::Event::keyUp(textBoxOrAny(screen), code);
  }
  if (roll < 52) {
    char16_t c = 0;
    const int kind = static_cast<int>(rng_() % 10);
    if (kind < 3)
      c = static_cast<char16_t>(u'0' + below(10));
    else if (kind < 5) {
      const char16_t first = chance(50) ? u'a' : u'A';
      c = static_cast<char16_t>(first + below(26));
    } else if (kind < 6)
      c = std::array<char16_t, 4>{u' ', 8, 13, 0}[below(4)];
    else
      c = static_cast<char16_t>(rng_() & 0xFFFF);
    return ui::Event::keyPress(textBoxOrAny(screen), c);
  }
  if (roll < 77) return ui::Event::click(anyShown(screen));
  if (roll < 92) {
    const int button = chance(90) ? kButtons[below(kButtons.size())] : static_cast<int>(rng_());
    return ui::Event::mouseDown(anyShown(screen), button);
  }
  if (roll < 96) {
    const ui::ControlId dragged = draggableOrAny(screen);
    return ui::Event::drop(dragged, chance(20) ? dragged : anyControl(screen));
  }
  // Events for controls that are hidden or do not exist at all. Each draw is
  // a statement of its own, so that a seed replays on every compiler (the
  // order of a call's arguments is the compiler's choice).
  ui::Event e;
  switch (rng_() % 5) {
    case 0:
      e = ui::Event::click(stray(screen));
      break;
    case 1:
      e = ui::Event::mouseDown(stray(screen), ui::kLeftButton);
      break;
    case 2:
      e = ui::Event::keyUp(stray(screen), ui::kKeyEnter);
      break;
    case 3: {
      std::string text = PastedText(rng_, target);
      e = ui::Event::change(stray(screen), std::move(text));
      break;
    }
    default: {
      ui::ControlId onto = anyControl(screen);
      e = ui::Event::drop(stray(screen), std::move(onto));
      break;
    }
  }
  return e;
}

ui::Event Child::menuCommand(const ui::Screen& screen, bool exercise) {
  std::vector<std::string> names;
  collectNames(screen.menuBar(), names);
  if (names.empty() || chance(10))
    return ui::Event::menuCommand(kUnknownCommands[below(kUnknownCommands.size())]);
  // Leaving is one command among several, but taken rarely, so that each
  // exercise gets played for a while before the child goes back to the menu.
  if (exercise) {
    if (chance(20)) return ui::Event::menuCommand("mnuEsci");
    std::erase(names, std::string("mnuEsci"));
    if (names.empty()) return ui::Event::menuCommand("mnuEsci");
  }
  return ui::Event::menuCommand(names[below(names.size())]);
}

ui::ControlId Child::anyShown(const ui::Screen& screen) {
  // Buttons, boxes and options are what children go for; labels and shapes
  // get clicked too, less often.
  std::vector<const ui::Control*> pool;
  for (const auto& c : screen.controls()) {
    if (!screen.shown(c)) continue;
    const int weight = c.kind == ui::Kind::Button || c.kind == ui::Kind::TextBox ? 4
                       : c.kind == ui::Kind::Option                              ? 3
                                                                                 : 1;
    for (int i = 0; i < weight; ++i) pool.push_back(&c);
  }
  if (pool.empty()) return anyControl(screen);
  return pool[below(pool.size())]->id;
}

ui::ControlId Child::anyControl(const ui::Screen& screen) {
  const auto& all = screen.controls();
  if (all.empty()) return {"Nessuno"};
  return all[below(all.size())].id;
}

ui::ControlId Child::draggableOrAny(const ui::Screen& screen) {
  // What can be dragged is what a child drags; now and then anything else.
  if (chance(75)) {
    std::vector<ui::ControlId> pieces;
    for (const auto& c : screen.controls())
      if (c.draggable) pieces.push_back(c.id);
    if (!pieces.empty()) return pieces[below(pieces.size())];
  }
  return anyControl(screen);
}

ui::ControlId Child::textBoxOrAny(const ui::Screen& screen) {
  if (chance(85)) {
    std::vector<ui::ControlId> boxes;
    for (const auto& c : screen.controls())
      if (c.kind == ui::Kind::TextBox) boxes.push_back(c.id);
    if (!boxes.empty()) return boxes[below(boxes.size())];
  }
  return anyShown(screen);
}

ui::ControlId Child::stray(const ui::Screen& screen) {
  const int kind = static_cast<int>(rng_() % 4);
  if (kind < 2) {
    std::vector<ui::ControlId> hidden;
    for (const auto& c : screen.controls())
      if (!screen.shown(c)) hidden.push_back(c.id);
    if (!hidden.empty()) return hidden[below(hidden.size())];
  }
  if (kind == 2) {
    // A real name with an index it does not have.
    ui::ControlId id = anyControl(screen);
    id.index = id.index < 0 ? 0 : (chance(50) ? -1 : id.index + 100);
    return id;
  }
  return {chance(50) ? "Nessuno" : "", static_cast<int>(below(3)) - 1};
}

}  // namespace monkey
