#pragma once
// The toolkit-neutral description of one control on a screen. A screen holds a
// table of these; handlers change them and the shell redraws from them.

#include <cstdint>
#include <optional>
#include <string>

namespace ui {

using Color = std::uint32_t;  // 0xRRGGBB

// Well-known colours of the desktop, resolved by the shell.
enum class SystemColor { WindowText, ButtonFace };

enum class Kind { Label, Button, TextBox, Option, Frame, Shape, Line, Picture };
enum class ShapeKind { Rectangle, Circle };
enum class Align { Left, Center, Right };

struct Font {
  std::string family = "MS Sans Serif";
  double points = 8.25;
  bool bold = true;
};

// Position and size in twips from the top-left corner of the client area.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Names a control: its name and, for members of a control array, its index.
struct ControlId {
  std::string name;
  int index = -1;  // -1: not part of a control array

  bool operator==(const ControlId&) const = default;
};

struct Control {
  Kind kind = Kind::Label;
  ControlId id;
  Rect at;
  std::string caption;  // caption of labels, buttons, options, frames; text of a text box
  Font font;
  std::optional<Color> foreColor;  // empty: the window-text colour
  std::optional<Color> backColor;  // empty: the screen's background (labels, options) or button face
  bool transparent = false;        // labels: let the screen show through
  bool autoSize = false;           // labels: as large as their caption, from the top left corner of `at`
  bool border = false;
  Align align = Align::Left;
  bool visible = true;
  bool enabled = true;
  std::string tag;

  std::string picture;               // asset name of a picture, icon of a button
  bool captionUnderPicture = false;  // graphical buttons: caption below the picture
  bool stretch = false;              // pictures: scaled to the control

  // Shapes: kind and fill; the border is the window-text colour.
  ShapeKind shape = ShapeKind::Rectangle;
  Color fill = 0x000000;

  // Lines: end points in twips, colour and width in pixels.
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::optional<Color> lineColor;
  int lineWidth = 1;

  bool checked = false;        // option buttons
  std::string parent;          // name of the frame holding this control (options in a frame)
  bool draggable = false;      // labels that a child can drag onto another control
  bool focusable = false;      // labels that take the keyboard focus and answer Space with a click
  bool mouseDownOnly = false;  // buttons answering mouse-button presses, not clicks
  bool decorative = false;     // buttons with no action, that only show a sign: no focus, no Tab stop
  // Where Tab takes the control: 1, 2… before every other, in this order; 0
  // (most controls): in reading order, after those.
  int tabIndex = 0;

  // What a screen reader says of the control: its name (empty: the caption,
  // trimmed, or the picture's name) and a longer description (empty: none).
  std::string accessibleName;
  std::string accessibleDescription;

  // Whether the shell paints it in the lower layer (under buttons, boxes and options).
  bool lightweight() const {
    return kind == Kind::Label || kind == Kind::Shape || kind == Kind::Line || kind == Kind::Picture;
  }
};

}  // namespace ui
