#pragma once
// What a screen can be told by the shell (or by a test). One type for every
// event, so that the shell, the tests and the soak tool drive screens alike.

#include <string>

#include "core/model/control.h"

namespace ui {

enum class EventType {
  Click,      // a control was clicked (a button, an option, a label)
  MouseDown,  // a mouse button went down on a control; `button` holds its code
  KeyPress,   // a character was typed into a text box; `character` may be replaced
  KeyUp,      // a key was released in a text box; `keyCode` holds its code
  Change,     // the text of a text box changed (typing and pasting alike); `text` holds it
  Drop,       // `control` was dropped on `target`
  Menu,       // the menu command `menu` was chosen
};

// Mouse button codes as the screens see them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

inline constexpr int kKeyEnter = 13;

struct Event {
  EventType type = EventType::Click;
  ControlId control;
  ControlId target;
  int button = kLeftButton;
  int keyCode = 0;
  char16_t character = 0;
  std::string text;
  std::string menu;

  static Event of(EventType type, ControlId id) {
    Event e;
    e.type = type;
    e.control = std::move(id);
    return e;
  }
  static Event click(ControlId id) { return of(EventType::Click, std::move(id)); }
  static Event mouseDown(ControlId id, int button) {
    Event e = of(EventType::MouseDown, std::move(id));
    e.button = button;
    return e;
  }
  static Event keyPress(ControlId id, char16_t character) {
    Event e = of(EventType::KeyPress, std::move(id));
    e.character = character;
    return e;
  }
  static Event keyUp(ControlId id, int keyCode) {
    Event e = of(EventType::KeyUp, std::move(id));
    e.keyCode = keyCode;
    return e;
  }
  static Event change(ControlId id, std::string text) {
    Event e = of(EventType::Change, std::move(id));
    e.text = std::move(text);
    return e;
  }
  static Event drop(ControlId dragged, ControlId target) {
    Event e = of(EventType::Drop, std::move(dragged));
    e.target = std::move(target);
    return e;
  }
  static Event menuCommand(std::string name) {
    Event e = of(EventType::Menu, {});
    e.menu = std::move(name);
    return e;
  }
};

}  // namespace ui
