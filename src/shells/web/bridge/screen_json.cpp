#include "shells/web/bridge/screen_json.h"

#include "shells/web/bridge/interim_rules.h"
#include "shells/web/bridge/json_writer.h"

namespace ui::web {

namespace {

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

void color(JsonWriter& json, const char* name, const std::optional<Color>& c) {
  json.key(name);
  if (c)
    json.value(static_cast<int>(*c));
  else
    json.null();
}

void controlId(JsonWriter& json, const ControlId& id) {
  json.beginObject().key("name").value(id.name).key("index").value(id.index).endObject();
}

void control(JsonWriter& json, const Screen& screen, const Control& c) {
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
  json.key("draggable").value(c.draggable).key("focusable").value(interim::takesFocus(c));
  json.key("mouseDownOnly").value(c.mouseDownOnly).key("decorative").value(c.decorative);
  json.key("shown").value(screen.shown(c)).key("takesInput").value(screen.takesInput(c));
  json.key("accessibleName").value(interim::accessibleName(c));
  json.key("role").value(interim::accessibleRole(c));
  json.key("description").value(c.accessibleDescription);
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
  json.key("items").beginArray();
  for (const MenuItem& sub : item.items) menuItem(json, sub);
  json.endArray();
  json.endObject();
}

}  // namespace

std::string screenJson(const Screen& screen) {
  const ScreenProperties& p = screen.properties();
  JsonWriter json;
  json.beginObject();
  json.key("name").value(p.name).key("width").value(p.width).key("height").value(p.height);
  json.key("title").value(p.title).key("border").value(borderName(p.border));
  json.key("background").value(static_cast<int>(p.background)).key("icon").value(p.icon);
  json.key("spokenName").value(p.spokenName.empty() ? p.title : p.spokenName);
  json.key("firstFocus");
  controlId(json, p.firstFocus);
  json.key("focus");
  controlId(json, screen.focus());
  json.key("focusRequests").value(screen.focusRequests());
  json.key("announcement").value(screen.announcement());
  json.key("announcementSerial").value(screen.announcementSerial());
  const Control* covering = screen.coveringFrame();
  json.key("coveringFrame").value(covering ? covering->id.name : std::string());
  json.key("controls").beginArray();
  for (const Control& c : screen.controls()) control(json, screen, c);
  json.endArray();
  json.key("tabStops").beginArray();
  for (std::size_t row : interim::tabStops(screen)) json.value(static_cast<int>(row));
  json.endArray();
  json.key("menu").beginArray();
  for (const MenuItem& item : screen.menuBar()) menuItem(json, item);
  json.endArray();
  json.endObject();
  return json.text();
}

}  // namespace ui::web
