#pragma once
// A screen: its properties, its table of controls, its menu bar and the
// handlers for the events it cares about. Screens never draw themselves.

#include <functional>
#include <string>
#include <vector>

#include "core/model/control.h"
#include "core/model/event.h"
#include "core/model/menu.h"

namespace ui {

enum class BorderStyle { None, FixedSingle, FixedDialog };

struct ScreenProperties {
  std::string name;
  int width = 0;  // design size in twips
  int height = 0;
  std::string title;
  BorderStyle border = BorderStyle::None;
  Color background = 0x00FFFF;
  std::string icon;  // asset name; empty: the toolkit's default icon
  Font font;         // default font of the screen ("MS Sans Serif" 8.25 bold)
  // Where the keyboard starts, and comes back to when its control goes dark:
  // where the child acts first. Empty: the first control in reading order.
  ControlId firstFocus;
  // What a screen reader calls the screen (its window's name); empty: the title.
  std::string spokenName;
  // The child comes back to this screen again and again (the menu): while it
  // is closed the shell may keep its page for the next one to take up.
  bool revisited = false;
};

// A frameless screen that fills the display, in the default bold font.
inline ScreenProperties fullScreen(std::string name, int width, int height, Color background,
                                   std::string icon) {
  ScreenProperties p;
  p.name = std::move(name);
  p.width = width;
  p.height = height;
  p.background = background;
  p.icon = std::move(icon);
  return p;
}

class Screen {
 public:
  explicit Screen(ScreenProperties properties) : props_(std::move(properties)) {}
  virtual ~Screen() = default;
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  const std::string& name() const { return props_.name; }
  ScreenProperties& properties() { return props_; }
  const ScreenProperties& properties() const { return props_; }

  std::vector<Control>& controls() { return controls_; }
  const std::vector<Control>& controls() const { return controls_; }
  std::vector<MenuItem>& menuBar() { return menu_; }
  const std::vector<MenuItem>& menuBar() const { return menu_; }

  // The control with this name (and index, for control arrays). Asking for a
  // control that the table does not hold is a programming error.
  Control& control(const std::string& name, int index = -1);
  const Control& control(const std::string& name, int index = -1) const;
  Control* find(const ControlId& id);
  const Control* find(const ControlId& id) const;

  // Visible, and inside a visible frame if it sits in one.
  bool shown(const Control& control) const;
  // Shown and enabled, inside an enabled frame and under no shown frame:
  // what a user can act on.
  bool takesInput(const Control& control) const;
  // The shown frame lying over the control (over any part of it), if any.
  // Like a dialog, such a frame keeps what it covers from the user.
  const Control* frameOver(const Control& control) const;
  // A shown frame that lies over other controls, if any: while it shows, the
  // keyboard stays inside it.
  const Control* coveringFrame() const;

  MenuItem& menuItem(const std::string& name);
  const MenuItem* findMenuItem(const std::string& name) const;

  // Selects an option button, clears the others of its group (same container)
  // and raises its click, whether the user or the program selects it.
  void selectOption(const ControlId& id);

  // Keyboard focus, as asked for by the handlers. The shell moves the real
  // focus whenever the request counter changes.
  void setFocus(const ControlId& id);
  const ControlId& focus() const { return focus_; }
  unsigned focusRequests() const { return focusRequests_; }

  // Sentences for whoever listens rather than looks (a screen reader, a voice).
  // The sentences announced while one event runs make one announcement; the
  // shell passes it on whenever the serial changes.
  void announce(const std::string& sentence);
  const std::string& announcement() const { return announcement_; }
  unsigned announcementSerial() const { return announcementSerial_; }
  // Starts a new event: its first sentence starts a new announcement.
  void beginEvent() { announcing_ = false; }

  // Event entry points, called by the navigator only.
  virtual void load() {}
  virtual void activate() {}
  // Returns the character that goes into the text box (0 swallows it).
  char16_t handle(const Event& event);
  // Runs work as one event of this screen, as handle runs a handler: a new
  // announcement starts, and what follows from the controls is updated after.
  void runEvent(const std::function<void()>& work);

 protected:
  Control& add(Control control);
  void addMenu(MenuItem item) { menu_.push_back(std::move(item)); }

  virtual void onClick(const ControlId&) {}
  virtual void onMouseDown(const ControlId&, int /*button*/) {}
  virtual char16_t onKeyPress(const ControlId&, char16_t character) { return character; }
  virtual void onKeyUp(const ControlId&, int /*keyCode*/) {}
  virtual void onChange(const ControlId&) {}
  virtual void onDrop(const ControlId& /*dragged*/, const ControlId& /*target*/) {}
  virtual void onMenu(const std::string& /*name*/) {}
  // After every event, whatever it did: a screen brings what follows from its
  // controls up to date, and says what changed.
  virtual void onEventEnd() {}

 private:
  char16_t run(const Event& event);

  ScreenProperties props_;
  std::vector<Control> controls_;
  std::vector<MenuItem> menu_;
  ControlId focus_;
  unsigned focusRequests_ = 0;
  std::string announcement_;
  unsigned announcementSerial_ = 0;
  bool announcing_ = false;
};

}  // namespace ui
