/*
 * Turns a screen into one JSON object for the page. The helpers append to the one JsonWriter that
 * screenJson owns, so the order of their calls is the order of the text. Enums go out as short
 * words, colours as integers or null, and controls as name and index or as the text of keyOf. The
 * caller's map of accessible names is read and updated as the controls are written, and
 * leftOnArrival looks them up afterwards, so it has to come after that loop.
 */
#include "shells/web/bridge/screen_json.h"

#include "core/look/readable_colors.h"
#include "core/model/accessibility.h"
#include "core/model/left_to_say.h"
#include "core/model/stacking.h"
#include "core/model/tab_order.h"
#include "shells/web/bridge/json_writer.h"

namespace ui::web {

namespace {

// There is no default case, so a compiler that checks enum switches can point out a missing kind.
// The last return covers a value outside the enumerators.
const char* kindName(Kind kind) {
  switch (kind) {
    case Kind::Label:
      return "label";
    case Kind::Button:
      return "button";
    case Kind::TextBox:
      return "textbox";
    case Kind::Option:
      return "option";
    case Kind::Frame:
      return "frame";
    case Kind::Shape:
      return "shape";
    case Kind::Line:
      return "line";
    case Kind::Picture:
      return "picture";
  }
  return "label";
}

const char* alignName(Align align) {
  switch (align) {
    case Align::Left:
      return "left";
    case Align::Center:
      return "center";
    case Align::Right:
      return "right";
  }
  return "left";
}

const char* borderName(BorderStyle border) {
  switch (border) {
    case BorderStyle::None:
      return "none";
    case BorderStyle::FixedSingle:
      return "single";
    case BorderStyle::FixedDialog:
      return "dialog";
  }
  return "none";
}

constexpr Color kWindowText = 0x000000;

const char* roleName(const Control& c) {
  switch (accessibleRole(c)) {
    case AccessibleRole::Text:
      return "text";
    case AccessibleRole::Button:
      return "button";
    case AccessibleRole::RadioButton:
      return "radio";
    case AccessibleRole::Entry:
      return "textbox";
    case AccessibleRole::Group:
      return "group";
    case AccessibleRole::Graphic:
      // The core counts a line as a graphic, but the page gets "none" for it, the role that keeps
      // an element out of what is read aloud.
      return c.kind == Kind::Line ? "none" : "img";
  }
  return "text";
}

// An index below zero marks a control outside an indexed group: "cmd" with 2 gives "cmd(2)", with
// -1 just "cmd". Both the names map and the tab stops use this text, so they change together.
std::string keyOf(const ControlId& id) {
  return id.index >= 0 ? id.name + "(" + std::to_string(id.index) + ")" : id.name;
}

// The key is written in both cases. Null means that no colour was set, which is not the same as 0,
// black.
void color(JsonWriter& json, const char* name, const std::optional<Color>& c) {
  json.key(name);
  if (c)
    json.value(static_cast<int>(*c));
  else
    json.null();
}

// Writes a value without its key: the caller must have called key() just before.
void controlId(JsonWriter& json, const ControlId& id) {
  json.beginObject().key("name").value(id.name).key("index").value(id.index).endObject();
}

void control(JsonWriter& json, const Screen& screen, const Control& c, NamesGiven& names) {
  // Members are written whatever the kind, so a label carries line ends and a fill too, and the
  // reader has to pick by "kind".
  json.beginObject();
  json.key("kind").value(kindName(c.kind));
  json.key("name").value(c.id.name).key("index").value(c.id.index);
  json.key("at")
      .beginArray()
      .value(c.at.left)
      .value(c.at.top)
      .value(c.at.width)
      .value(c.at.height)
      .endArray();
  json.key("caption").value(c.caption);
  json.key("font").beginObject();
  json.key("family").value(c.font.family).key("points").value(c.font.points).key("bold").value(c.font.bold);
  json.endObject();
  color(json, "fore", c.foreColor);
  color(json, "back", c.backColor);
  json.key("transparent").value(c.transparent).key("autoSize").value(c.autoSize);
  json.key("border").value(c.border).key("align").value(alignName(c.align));
  json.key("visible").value(c.visible).key("enabled").value(c.enabled);
  json.key("picture").value(c.picture).key("captionUnderPicture").value(c.captionUnderPicture);
  json.key("stretch").value(c.stretch);
  json.key("circle").value(c.shape == ShapeKind::Circle).key("fill").value(static_cast<int>(c.fill));
  json.key("line").beginArray().value(c.x1).value(c.y1).value(c.x2).value(c.y2).endArray();
  color(json, "lineColor", c.lineColor);
  json.key("lineWidth").value(c.lineWidth);
  json.key("checked").value(c.checked).key("parent").value(c.parent);
  json.key("draggable").value(c.draggable).key("focusable").value(takesKeyboard(c));
  json.key("canFocus").value(takesFocus(screen, c));
  json.key("mouseDownOnly").value(c.mouseDownOnly).key("decorative").value(c.decorative);
  json.key("shown").value(screen.shown(c)).key("takesInput").value(screen.takesInput(c));
  json.key("exposed").value(exposedToAssistiveTechnology(screen, c));
  // The first time a control is seen, operator[] adds an empty name. accessibleName gets the
  // earlier name, and its answer replaces it through the reference, ready for the next call with
  // the same map.
  std::string& name = names[keyOf(c.id)];
  name = accessibleName(c, name);
  json.key("accessibleName").value(name);
  json.key("role").value(roleName(c));
  json.key("description").value(accessibleDescription(c));
  color(json, "outline", captionOutline(c, screen.properties().background, kWindowText));
  color(json, "captionColor", buttonCaption(c));
  json.endObject();
}

void menuItem(JsonWriter& json, const MenuItem& item) {
  json.beginObject();
  json.key("name").value(item.name).key("caption").value(item.caption);
  json.key("checked")
      .value(item.checked)
      .key("enabled")
      .value(item.enabled)
      .key("visible")
      .value(item.visible);
  // A plain command gets an empty array, which is also where the recursion ends.
  json.key("items").beginArray();
  for (const MenuItem& sub : item.items) menuItem(json, sub);
  json.endArray();
  json.endObject();
}

void focusTarget(JsonWriter& json, const char* name, const std::optional<ControlId>& id) {
  json.key(name);
  if (id)
    controlId(json, *id);
  else
    json.null();
}

// What the screen's announcement still has to say as the page arrives: the
// window's name and the name and description of the control the focus lands
// on are read by the screen reader as they come.
std::string leftOnArrival(const Screen& screen, const Stacking& stacking, const NamesGiven& names) {
  std::vector<std::string> heard{spokenWindowName(screen.properties())};
  // With no control to land on, or one the screen does not find, just the window's name counts as
  // heard.
  if (const auto first = focusOnArrival(screen, stacking))
    if (const Control* c = screen.find(*first)) {
      const auto name = names.find(keyOf(c->id));
      if (name != names.end()) heard.push_back(name->second);
      heard.push_back(accessibleDescription(*c));
    }
  return leftToSay(screen.announcement(), heard);
}

}  // namespace

std::string screenJson(const Screen& screen, NamesGiven& names) {
  const ScreenProperties& p = screen.properties();
  // Built once and shared, so that the tab stops and both focus answers rest on the same stacking.
  const Stacking stacking(screen.controls());
  JsonWriter json;
  json.beginObject();
  json.key("name").value(p.name).key("width").value(p.width).key("height").value(p.height);
  // The screen's border is a word, while a control's "border" is a flag.
  json.key("title").value(p.title).key("border").value(borderName(p.border));
  json.key("background").value(static_cast<int>(p.background)).key("icon").value(p.icon);
  json.key("spokenName").value(spokenWindowName(p));
  json.key("firstFocus");
  controlId(json, p.firstFocus);
  json.key("focus");
  controlId(json, screen.focus());
  json.key("focusRequests").value(screen.focusRequests());
  json.key("announcement").value(screen.announcement());
  json.key("announcementSerial").value(screen.announcementSerial());
  const Control* covering = screen.coveringFrame();
  // An empty string, not null, says that no frame covers the screen.
  json.key("coveringFrame").value(covering ? covering->id.name : std::string());
  json.key("controls").beginArray();
  for (const Control& c : screen.controls()) control(json, screen, c, names);
  json.endArray();
  json.key("leftOnArrival").value(leftOnArrival(screen, stacking, names));
  focusTarget(json, "startingFocus", startingFocus(screen, stacking));
  focusTarget(json, "focusOnArrival", focusOnArrival(screen, stacking));
  json.key("tabStops").beginArray();
  for (const ControlId& id : tabStops(screen, stacking)) json.value(keyOf(id));
  json.endArray();
  json.key("menu").beginArray();
  for (const MenuItem& item : screen.menuBar()) menuItem(json, item);
  json.endArray();
  json.key("commandsSentence").value(commandsListSentence(screen.menuBar()));
  json.endObject();
  // Returned as a copy, since text() refers to a string inside the local writer.
  return json.text();
}

}  // namespace ui::web
