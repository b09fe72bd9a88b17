/*
 * Builds controls by value, as rows for a screen's table. Each control starts from makeControl,
 * directly or through another builder, and gets only what its kind needs, so the other fields keep
 * the defaults given in Control: visible, enabled, no colours of its own. Ids and strings are
 * taken by value and moved in.
 */
#pragma once
// Short builders for the rows of a screen's control table.

#include <string>

#include "core/model/control.h"

namespace ui {

inline Font arial(double points, bool bold = true) { return Font{"Arial", points, bold}; }
inline Font sansSerif(double points = 8.25, bool bold = true) { return Font{"MS Sans Serif", points, bold}; }

inline Control makeControl(Kind kind, ControlId id, Rect at) {
  Control c;
  c.kind = kind;
  c.id = std::move(id);
  c.at = at;
  return c;
}

// A label with a transparent background, in the window-text colour.
inline Control label(ControlId id, std::string caption, Rect at, Font font) {
  Control c = makeControl(Kind::Label, std::move(id), at);
  c.caption = std::move(caption);
  c.font = std::move(font);
  c.transparent = true;
  return c;
}

// The caption is centred, unlike those of labels, options and frames, which keep the default left
// alignment.
inline Control button(ControlId id, std::string caption, Rect at, Font font) {
  Control c = makeControl(Kind::Button, std::move(id), at);
  c.caption = std::move(caption);
  c.font = std::move(font);
  c.align = Align::Center;
  return c;
}

// A graphical button: a picture, with the caption (if any) under it.
inline Control pictureButton(ControlId id, std::string caption, std::string picture, Rect at, Font font) {
  // The kind stays Button, so accessibleRole treats it as one, and the picture supplies its name
  // when the caption is blank.
  Control c = button(std::move(id), std::move(caption), at, std::move(font));
  c.picture = std::move(picture);
  c.captionUnderPicture = true;
  return c;
}

inline Control textBox(ControlId id, std::string text, Rect at, Font font) {
  Control c = makeControl(Kind::TextBox, std::move(id), at);
  // A text box has no field of its own for its text: caption holds it.
  c.caption = std::move(text);
  c.font = std::move(font);
  c.align = Align::Center;
  c.border = true;
  return c;
}

inline Control option(ControlId id, std::string caption, Rect at, Font font) {
  Control c = makeControl(Kind::Option, std::move(id), at);
  c.caption = std::move(caption);
  c.font = std::move(font);
  return c;
}

// An option is tied to a frame by the frame's name in the option's parent field, which no builder
// here sets.
inline Control frame(ControlId id, std::string caption, Rect at, Font font) {
  Control c = makeControl(Kind::Frame, std::move(id), at);
  c.caption = std::move(caption);
  c.font = std::move(font);
  return c;
}

inline Control shape(ControlId id, ShapeKind kind, Rect at, Color fill) {
  Control c = makeControl(Kind::Shape, std::move(id), at);
  c.shape = kind;
  c.fill = fill;
  return c;
}

inline Control line(ControlId id, int x1, int y1, int x2, int y2, int width) {
  // The end points place a line, so its rectangle stays empty, at 0, 0.
  Control c = makeControl(Kind::Line, std::move(id), Rect{});
  c.x1 = x1;
  c.y1 = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.lineWidth = width;
  return c;
}

inline Control picture(ControlId id, std::string asset, Rect at) {
  Control c = makeControl(Kind::Picture, std::move(id), at);
  c.picture = std::move(asset);
  c.stretch = true;
  return c;
}

}  // namespace ui
