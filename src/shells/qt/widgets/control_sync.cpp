#include "shells/qt/widgets/control_sync.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "core/model/accessibility.h"
#include "shells/qt/accessibility/accessible_roles.h"
#include "shells/qt/drawing/appearance.h"
#include "shells/qt/drawing/assets.h"
#include "shells/qt/widgets/control_widgets.h"

namespace ui::qt {

namespace {

constexpr int kIconTwips = 32 * kTwipsPerPixel;  // button pictures are 32x32 icons

bool sameRect(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

bool sameGeometry(const Control& a, const Control& b) {
  if (a.kind == Kind::Line)
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.lineWidth == b.lineWidth;
  return sameRect(a.at, b.at);
}

bool sameFont(const Font& a, const Font& b) {
  return a.family == b.family && a.points == b.points && a.bold == b.bold;
}

bool sameColors(const Control& a, const Control& b) {
  return a.foreColor == b.foreColor && a.backColor == b.backColor && a.transparent == b.transparent &&
         a.fill == b.fill && a.shape == b.shape && a.lineColor == b.lineColor;
}

Qt::Alignment horizontal(Align align) {
  switch (align) {
    case Align::Left:
      return Qt::AlignLeft;
    case Align::Center:
      return Qt::AlignHCenter;
    case Align::Right:
      return Qt::AlignRight;
  }
  return Qt::AlignLeft;
}

void applyGeometry(ControlItem& item, const Control& c, const DesignScale& scale) {
  const bool fromOrigin = !item.inFrame;
  if (item.kind == Kind::Line) {
    const QPoint from = scale.point(c.x1, c.y1, fromOrigin);
    const QPoint to = scale.point(c.x2, c.y2, fromOrigin);
    const double pixels = c.lineWidth * scale.pixelsPerTwip() * kTwipsPerPixel;
    const int pen = std::max(1, static_cast<int>(std::lround(pixels)));
    const int margin = pen / 2 + 1;
    const QRect box = QRect(from, to).normalized().adjusted(-margin, -margin, margin, margin);
    item.widget->setGeometry(box);
    static_cast<LineWidget*>(item.widget)->setLine(from - box.topLeft(), to - box.topLeft(), pen);
    return;
  }
  item.widget->setGeometry(scale.rect(c.at, fromOrigin));
  if (auto* button = qobject_cast<CaptionButton*>(item.widget))
    button->setPictureSide(scale.length(kIconTwips));
  if (auto* picture = qobject_cast<PictureWidget*>(item.widget))
    picture->setNaturalScale(scale.pixelsPerTwip() * kTwipsPerPixel);
}

void applyColors(ControlItem& item, const Control& c, const QColor& screen) {
  const QColor text = colorOr(c.foreColor, SystemColor::WindowText);
  QPalette palette;
  switch (item.kind) {
    case Kind::Label:
      setActiveColor(palette, QPalette::WindowText, text);
      item.widget->setAutoFillBackground(!c.transparent);
      setEveryColor(palette, QPalette::Window, c.backColor ? toQColor(*c.backColor) : screen);
      item.widget->setPalette(palette);
      break;
    case Kind::Button: {
      auto* button = static_cast<CaptionButton*>(item.widget);
      const QColor face = c.backColor ? toQColor(*c.backColor) : QColor();
      button->setFace(face);
      if (c.backColor) setEveryColor(palette, QPalette::Button, face);
      // A face of its own gets the caption colour that reads best on it.
      if (c.foreColor || c.backColor)
        setActiveColor(palette, QPalette::ButtonText, c.foreColor ? text : captionOn(face));
      // The bevel's outline follows the desktop, not the screen's colour of
      // the moment, so that a new colour does not redraw every bevel.
      setEveryColor(palette, QPalette::Window, QApplication::palette().color(QPalette::Window));
      item.widget->setPalette(palette);
      break;
    }
    case Kind::TextBox:
      // Dark also while the box is disabled: the child's answer stays readable
      // while the screen waits for "avanti".
      setEveryColor(palette, QPalette::Text,
                    c.foreColor ? text : QApplication::palette().color(QPalette::Active, QPalette::Text));
      if (c.backColor) setEveryColor(palette, QPalette::Base, toQColor(*c.backColor));
      item.widget->setPalette(palette);
      break;
    case Kind::Option:
    case Kind::Frame:
      setActiveColor(palette, QPalette::WindowText, text);
      setEveryColor(palette, QPalette::Window, c.backColor ? toQColor(*c.backColor) : screen);
      item.widget->setAutoFillBackground(true);
      item.widget->setPalette(palette);
      break;
    case Kind::Shape:
      static_cast<ShapeWidget*>(item.widget)
          ->setShape(c.shape, toQColor(c.fill), systemColor(SystemColor::WindowText));
      break;
    case Kind::Line:
      static_cast<LineWidget*>(item.widget)->setColor(colorOr(c.lineColor, SystemColor::WindowText));
      break;
    case Kind::Picture:
      break;
  }
}

void applyTextBox(QLineEdit& edit, const QString& text) {
  const QString shown = edit.text();
  if (shown == text) return;
  // Keep the cursor where the user was, moved by what the rewrite added
  // or removed (a case change leaves it in place).
  const qsizetype cursor = edit.cursorPosition() + (text.size() - shown.size());
  edit.setText(text);
  edit.setCursorPosition(static_cast<int>(std::clamp<qsizetype>(cursor, 0, text.size())));
}

void applyText(ControlItem& item, const Control& c, bool building) {
  const bool captionChanged = item.fresh || c.caption != item.applied.caption;
  switch (item.kind) {
    case Kind::Label:
      if (captionChanged) static_cast<QLabel*>(item.widget)->setText(toQString(c.caption));
      break;
    case Kind::Button:
      if (captionChanged) static_cast<CaptionButton*>(item.widget)->setCaption(toQString(c.caption));
      break;
    case Kind::Frame:
      if (captionChanged) static_cast<QGroupBox*>(item.widget)->setTitle(toQString(c.caption));
      break;
    case Kind::Option: {
      // The user may have toggled the widget: the model decides.
      auto* option = static_cast<OptionButton*>(item.widget);
      if (captionChanged) option->setCaption(toQString(c.caption));
      if (option->isChecked() != c.checked) option->setChecked(c.checked);
      break;
    }
    case Kind::TextBox:
      // Also when the caption is unchanged: the user may have typed. Not
      // while the page is being built: the box's design text ("Text1") is
      // cleared before the screen is first seen, and a screen reader should
      // not hear it come and go.
      if (!building) applyTextBox(*static_cast<QLineEdit*>(item.widget), toQString(c.caption));
      break;
    case Kind::Shape:
    case Kind::Line:
    case Kind::Picture:
      break;
  }
}

// Qt tells a screen reader of every name given, the same or not: a name is
// given only when it changes.
// The role comes first: the first name given makes Qt ask for the
// control's interface.
void applyNames(QWidget& widget, const Control& c) {
  setAccessibleRole(widget, accessibleRole(c));
  if (const QString name = toQString(accessibleName(c, widget.accessibleName().toStdString()));
      name != widget.accessibleName())
    widget.setAccessibleName(name);
  if (const QString description = toQString(accessibleDescription(c));
      description != widget.accessibleDescription())
    widget.setAccessibleDescription(description);
}

void applyLook(ControlItem& item, const Control& c, AssetLibrary& assets) {
  const Control& old = item.applied;
  const bool fresh = item.fresh;
  QWidget* widget = item.widget;
  if (fresh || c.border != old.border || c.align != old.align) {
    if (auto* label = qobject_cast<ControlLabel*>(widget)) {
      // Pictures too: a bordered picture draws its border round the picture.
      if (c.kind == Kind::Label) label->setAlignment(Qt::AlignTop | horizontal(c.align));
      label->setFrameStyle(c.border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      edit->setAlignment(horizontal(c.align) | Qt::AlignVCenter);
      edit->setFrame(c.border);
    }
  }
  if (fresh || c.picture != old.picture || c.captionUnderPicture != old.captionUnderPicture ||
      c.stretch != old.stretch) {
    if (auto* button = qobject_cast<CaptionButton*>(widget))
      button->setPicture(assets.renderer(c.picture), c.captionUnderPicture);
    else if (auto* picture = qobject_cast<PictureWidget*>(widget))
      picture->setPicture(assets.renderer(c.picture), c.stretch);
  }
  if (auto* button = qobject_cast<CaptionButton*>(widget)) button->setMouseDownOnly(c.mouseDownOnly);
  if (auto* label = qobject_cast<ControlLabel*>(widget)) {
    label->setDraggable(c.draggable);
    label->setMouseDownOnly(c.mouseDownOnly);
  }
  // The name and role follow from these alone; worked out again only when one changes.
  if (fresh || c.accessibleName != old.accessibleName ||
      c.accessibleDescription != old.accessibleDescription || c.caption != old.caption ||
      c.picture != old.picture || c.focusable != old.focusable || c.draggable != old.draggable ||
      c.decorative != old.decorative)
    applyNames(*widget, c);
}

// Labels and option captions get an outline where their text would hardly
// stand out from what lies behind it.
void applyOutline(ControlItem& item, const Control& c, const QColor& screen) {
  if (c.kind != Kind::Label && c.kind != Kind::Option) return;
  const QColor outline = outlineFor(colorOr(c.foreColor, SystemColor::WindowText),
                                    c.backColor ? toQColor(*c.backColor) : screen);
  if (c.kind == Kind::Option)
    static_cast<OptionButton*>(item.widget)->setOutline(outline);
  else
    static_cast<ControlLabel*>(item.widget)->setOutline(outline);
}

// A label sized to its caption keeps the top left corner of its place and
// takes the caption's size, on one line.
void fitToCaption(QLabel& label) {
  label.setWordWrap(false);
  const QFontMetrics metrics(label.font());
  const int frame = 2 * (label.frameWidth() + label.margin());
  label.resize(metrics.horizontalAdvance(label.text()) + frame, metrics.height() + frame);
}

// Whether the control fills its background with the screen's colour, so that
// a new colour must reach it.
bool showsScreenColor(const Control& c) {
  if (c.backColor) return false;
  return (c.kind == Kind::Label && !c.transparent) || c.kind == Kind::Option || c.kind == Kind::Frame;
}

}  // namespace

void syncControl(ControlItem& item, const Control& c, const SyncContext& context) {
  const Control& old = item.applied;
  const bool fresh = item.fresh;
  QWidget* widget = item.widget;

  const bool placed = fresh || context.layoutChanged || !sameGeometry(old, c);
  if (placed) applyGeometry(item, c, context.scale);
  const bool hasFont = c.kind != Kind::Shape && c.kind != Kind::Line && c.kind != Kind::Picture;
  const bool fontSet = hasFont && (fresh || context.layoutChanged || !sameFont(old.font, c.font));
  if (fontSet) widget->setFont(toQFont(c.font, context.scale.fontPixels(c.font.points)));
  if (fresh || (context.backgroundChanged && showsScreenColor(c)) || !sameColors(old, c))
    applyColors(item, c, context.background);
  if (fresh || context.backgroundChanged || !sameColors(old, c)) applyOutline(item, c, context.background);
  applyText(item, c, context.building);
  applyLook(item, c, context.assets);
  if (c.autoSize && c.kind == Kind::Label &&
      (placed || fontSet || c.caption != old.caption || c.border != old.border))
    fitToCaption(*static_cast<QLabel*>(widget));

  if (fresh || c.enabled != old.enabled) widget->setEnabled(c.enabled);
  // A new widget is shown or hidden explicitly, so that it does not simply
  // follow its parent.
  if (fresh || widget->isHidden() == c.visible) widget->setVisible(c.visible);

  item.applied = c;
  item.fresh = false;
}

}  // namespace ui::qt
