// The functions the page calls: start a run, read the screen in front, and
// hand it the child's events. Strings cross as UTF-8; the page reads the
// table again after every call.

#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "core/app/programma.h"
#include "core/look/button_room.h"
#include "core/look/design_scale.h"
#include "core/look/display_sizes.h"
#include "core/model/accessibility.h"
#include "shells/web/bridge/json_writer.h"
#include "shells/web/bridge/screen_json.h"
#include "shells/web/bridge/web_host.h"
#include "shells/web/bridge/web_platform.h"
#include "shells/web/bridge/web_random.h"

namespace {

struct Run {
  ui::web::WebRandom random;
  ui::web::WebPlatform platform;
  ui::web::WebHost host;
  quorina::Programma program{random, platform, &host};
};

std::unique_ptr<Run> run;
std::string table;       // the last table handed out, alive until the next call
std::string scale;       // likewise, the last scale
std::string buttonRoom;  // and the last button's room
ui::web::NamesGiven names;
unsigned namesOf = 0;  // the screen whose names they are

ui::Screen* front() { return run ? run->program.navigator().current() : nullptr; }

// A fault in a screen's handler ends that event, not the page: it is told on
// the console and the child goes on, as on the desktop.
template <typename Work>
auto guarded(Work work) -> decltype(work()) {
  try {
    return work();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quorina: %s\n", error.what());
  } catch (...) {
    std::fputs("quorina: unknown error\n", stderr);
  }
  return decltype(work())();
}

int dispatch(const ui::Event& event) {
  ui::Screen* screen = front();
  if (!screen) return 0;
  return guarded([&] { return static_cast<int>(run->program.navigator().dispatch(*screen, event)); });
}

ui::ControlId idOf(const char* name, int index) { return ui::ControlId{name ? name : "", index}; }

}  // namespace

extern "C" {

// Starts a new run on the title screen (again, after "Esci").
EMSCRIPTEN_KEEPALIVE void qr_start() {
  run.reset();
  run = std::make_unique<Run>();
  run->program.Main();
}

// The screen in front as JSON, or "null" when none is open.
EMSCRIPTEN_KEEPALIVE const char* qr_table() {
  const ui::Screen* screen = front();
  if (!screen) return "null";
  if (const unsigned serial = run->host.serialOf(*screen); serial != namesOf) {
    names.clear();
    namesOf = serial;
  }
  table = ui::web::screenJson(*screen, names);
  return table.c_str();
}

// The number of the screen in front: it changes whenever another screen comes forward.
EMSCRIPTEN_KEEPALIVE unsigned qr_screen_serial() {
  const ui::Screen* screen = front();
  return screen ? run->host.serialOf(*screen) : 0;
}

// The design scale of a design of width x height twips in a room of so many
// pixels: {"k": pixels per twip, "left", "top": the design's corner}.
EMSCRIPTEN_KEEPALIVE const char* qr_scale(int roomWidth, int roomHeight, int designWidth, int designHeight) {
  const ui::DesignScale fit =
      ui::DesignScale::fit(ui::Rect{0, 0, roomWidth, roomHeight}, designWidth, designHeight);
  ui::web::JsonWriter json;
  json.beginObject().key("k").value(fit.pixelsPerTwip());
  json.key("left").value(fit.origin().x).key("top").value(fit.origin().y).endObject();
  scale = json.text();
  return scale.c_str();
}

// The room inside a button, as the desktop lays it out:
// {"content": [left, top, width, height], "side": the picture's, "caption": [...]}.
EMSCRIPTEN_KEEPALIVE const char* qr_button_room(int width, int height, int focusBreadth, int pictureSide,
                                                int pictureAbove) {
  const ui::ButtonRoom room = ui::buttonRoom(width, height, focusBreadth, pictureSide, pictureAbove != 0);
  const auto rect = [](ui::web::JsonWriter& json, const ui::Rect& r) {
    json.beginArray().value(r.left).value(r.top).value(r.width).value(r.height).endArray();
  };
  ui::web::JsonWriter json;
  json.beginObject().key("content");
  rect(json, room.content);
  json.key("side").value(room.pictureSide).key("caption");
  rect(json, room.caption);
  json.endObject();
  buttonRoom = json.text();
  return buttonRoom.c_str();
}

// Every picture the screens draw, by asset name, as a JSON array.
EMSCRIPTEN_KEEPALIVE const char* qr_pictures() {
  static const std::string names = [] {
    ui::web::JsonWriter json;
    json.beginArray();
    for (const std::string& name : ui::pictureNames()) json.value(name);
    return json.endArray().text();
  }();
  return names.c_str();
}

// The breadth of the focus mark in a window this high, on a control this large.
EMSCRIPTEN_KEEPALIVE int qr_focus_breadth(int windowHeight, int width, int height) {
  return ui::focusBreadth(windowHeight, width, height);
}

// The pixel size of the shell's own text (0: the title strip, 1: the menu bar,
// 2: message boxes) on a page of this size, the browser's text being `desktopPixels`.
EMSCRIPTEN_KEEPALIVE int qr_display_text(int which, int pageWidth, int pageHeight, int desktopPixels) {
  const ui::DisplayText& text = which == 0 ? ui::kTitleText : which == 1 ? ui::kMenuText : ui::kMessageText;
  return ui::displayTextPixels(pageWidth, pageHeight, desktopPixels, text);
}

EMSCRIPTEN_KEEPALIVE int qr_ended() { return !run || run->program.navigator().ended(); }

EMSCRIPTEN_KEEPALIVE void qr_click(const char* name, int index) {
  dispatch(ui::Event::click(idOf(name, index)));
}

EMSCRIPTEN_KEEPALIVE void qr_mouse_down(const char* name, int index, int button) {
  dispatch(ui::Event::mouseDown(idOf(name, index), button));
}

// Returns the character that goes into the text box (0: none).
EMSCRIPTEN_KEEPALIVE int qr_key_press(const char* name, int index, int character) {
  return dispatch(ui::Event::keyPress(idOf(name, index), static_cast<char16_t>(character)));
}

EMSCRIPTEN_KEEPALIVE void qr_key_up(const char* name, int index, int keyCode) {
  dispatch(ui::Event::keyUp(idOf(name, index), keyCode));
}

EMSCRIPTEN_KEEPALIVE void qr_change(const char* name, int index, const char* text) {
  dispatch(ui::Event::change(idOf(name, index), text ? text : ""));
}

EMSCRIPTEN_KEEPALIVE void qr_drop(const char* name, int index, const char* target, int targetIndex) {
  dispatch(ui::Event::drop(idOf(name, index), idOf(target, targetIndex)));
}

EMSCRIPTEN_KEEPALIVE void qr_menu(const char* command) {
  dispatch(ui::Event::menuCommand(command ? command : ""));
}

// The answer to the page's dialog `ticket`: 0 OK, 1 Yes, 2 No.
EMSCRIPTEN_KEEPALIVE void qr_answer(unsigned ticket, int answer) {
  if (!run) return;
  guarded([&] {
    run->platform.answer(ticket, answer == 1   ? ui::Answer::Yes
                                 : answer == 2 ? ui::Answer::No
                                               : ui::Answer::Ok);
  });
}

}  // extern "C"
