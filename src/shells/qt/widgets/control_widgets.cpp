#include "shells/qt/widgets/control_widgets.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <algorithm>

#include "core/look/button_room.h"
#include "core/look/display_sizes.h"
#include "core/model/event.h"
#include "shells/qt/drawing/button_bevel.h"
#include "shells/qt/drawing/design_scale.h"
#include "shells/qt/drawing/drawing_cache.h"
#include "shells/qt/widgets/laid_out_text.h"
#include "shells/qt/widgets/wrapped_text.h"

namespace ui::qt {

namespace {

// Between an option's dot and its caption.
constexpr int kOptionSpacing = 4;

// The picture's rectangle of the given side, its aspect kept, centred on `box`.
QRect centredPicture(const QSvgRenderer& renderer, const QRect& box, int side) {
  QSize size = renderer.defaultSize();
  if (size.isEmpty()) size = QSize(1, 1);
  size.scale(side, side, Qt::KeepAspectRatio);
  return QRect(box.left() + (box.width() - size.width()) / 2, box.top() + (box.height() - size.height()) / 2,
               size.width(), size.height());
}

// Draws a picture into `target`. Rendering an SVG costs far more than copying
// a pixmap, and a screen repaints all its pictures whenever its colour
// changes, so each picture is rendered once per size for the page `widget`
// lies on (pictures from the asset library carry their name).
void drawPicture(QPainter& painter, QSvgRenderer& picture, const QRect& target, const QWidget& widget) {
  if (target.isEmpty()) return;
  if (picture.objectName().isEmpty()) {
    picture.render(&painter, QRectF(target));
    return;
  }
  const qreal ratio = painter.device()->devicePixelRatioF();
  const QString key = QStringLiteral("picture-%1-%2x%3@%4")
                          .arg(picture.objectName())
                          .arg(target.width())
                          .arg(target.height())
                          .arg(ratio);
  const QPixmap pixmap = DrawingCache::of(widget).get(key, [&] {
    QPixmap drawing(target.size() * ratio);
    drawing.setDevicePixelRatio(ratio);
    drawing.fill(Qt::transparent);
    QPainter render(&drawing);
    picture.render(&render, QRectF(QPointF(0, 0), QSizeF(target.size())));
    render.end();
    return drawing;
  });
  painter.drawPixmap(target.topLeft(), pixmap);
}

// The keyboard focus: a broad frame of black dashes on white, which shows on
// any colour (on a light face the dashes alone still make a broad frame) and
// is seen from afar, from the first moment on.
void drawFocusMark(QPainter& painter, const QRect& area, int broad) {
  const int inset = broad / 2;
  const QRect mark = area.adjusted(inset, inset, -inset - 1, -inset - 1);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, broad, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(mark);
  painter.setPen(QPen(Qt::black, broad, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
  painter.drawRect(mark);
  painter.restore();
}

// Text with a thin outline round every stroke, for text on a background it
// hardly stands out from.
void drawOutlinedText(QPainter& painter, LaidOutText& laidOut, const QRect& area, int flags,
                      const QString& text, const QColor& color, const QColor& outline) {
  const int t = std::max(1, painter.font().pixelSize() / 18);
  const QPoint around[] = {{-t, -t}, {-t, 0}, {-t, t}, {0, -t}, {0, t}, {t, -t}, {t, 0}, {t, t}};
  painter.setPen(outline);
  laidOut.draw(painter, area, flags, text, around, static_cast<int>(std::size(around)));
  painter.setPen(color);
  laidOut.draw(painter, area, flags, text);
}

bool isEnter(const QKeyEvent& event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; }

// Enter on a focused control does what Space does, as on the desktops our
// users come from; `handle` is the base class's handler.
template <typename Handler>
void enterAsSpace(QKeyEvent* event, Handler handle) {
  if (!isEnter(*event)) {
    handle(event);
    return;
  }
  QKeyEvent space(event->type(), Qt::Key_Space, event->modifiers() & ~Qt::KeypadModifier, QStringLiteral(" "),
                  event->isAutoRepeat());
  handle(&space);
  event->setAccepted(space.isAccepted());
}

}  // namespace

int focusBreadth(const QWidget& control) {
  return ui::focusBreadth(control.window()->height(), control.width(), control.height());
}

int mouseButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return kLeftButton;
    case Qt::RightButton:
      return kRightButton;
    case Qt::MiddleButton:
      return kMiddleButton;
    default:
      return 0;
  }
}

// --- CaptionButton

CaptionButton::CaptionButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

void CaptionButton::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  fontDirty_ = true;
  update();
}

void CaptionButton::setPicture(QSvgRenderer* renderer, bool captionUnderPicture) {
  if (renderer == picture_ && captionUnderPicture == captionUnderPicture_) return;
  picture_ = renderer;
  captionUnderPicture_ = captionUnderPicture;
  fontDirty_ = true;
  update();
}

void CaptionButton::setPictureSide(int pixels) {
  if (pixels == pictureSide_) return;
  pictureSide_ = pixels;
  fontDirty_ = true;
  update();
}

void CaptionButton::setFace(const QColor& face) {
  if (face == face_) return;
  face_ = face;
  update();
}

QRect CaptionButton::focusArea() const {
  return rect().adjusted(kFocusMarkInset, kFocusMarkInset, -kFocusMarkInset, -kFocusMarkInset);
}

bool CaptionButton::hasPictureAbove() const {
  return picture_ && captionUnderPicture_ && !caption_.isEmpty();
}

ButtonRoom CaptionButton::room() const {
  return buttonRoom(width(), height(), focusBreadth(*this), picture_ ? pictureSide_ : 0, hasPictureAbove());
}

QRect CaptionButton::contentRect() const { return toQRect(room().content); }

int CaptionButton::pictureSideInside() const { return room().pictureSide; }

QRect CaptionButton::pictureRect() const {
  if (!picture_) return QRect();
  const QRect area = contentRect();
  const int side = pictureSideInside();
  if (hasPictureAbove())
    return centredPicture(*picture_, QRect(area.left(), area.top(), area.width(), side), side);
  return centredPicture(*picture_, area, side);
}

QRect CaptionButton::captionRect() const { return toQRect(room().caption); }

QFont CaptionButton::captionFont() {
  if (fontDirty_) {
    fitted_ = fitWrapped(font(), caption_, captionRect().size());
    fontDirty_ = false;
  }
  return fitted_;
}

QPixmap CaptionButton::bevel(const QStyleOptionButton& option) const {
  // A screen repaints every button whenever its colour changes: buttons of
  // one size, state and colours share one picture.
  return DrawingCache::of(*this).get(QStringLiteral("bevel-") + bevelKey(*this, option, face_),
                                     [&] { return QPixmap::fromImage(buttonBevel(*this, option, face_)); });
}

void CaptionButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  option.icon = QIcon();
  painter.drawPixmap(0, 0, bevel(option));

  QPoint shift;
  if (isDown())
    shift = QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                   style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
  if (picture_) drawPicture(painter, *picture_, pictureRect().translated(shift), *this);
  if (!caption_.isEmpty()) {
    painter.setFont(captionFont());
    painter.setPen(palette().color(QPalette::ButtonText));
    text_.draw(painter, captionRect().translated(shift), Qt::AlignCenter | kWrapFlags, caption_);
  }
  if (hasFocus()) drawFocusMark(painter, focusArea(), focusBreadth(*this));
}

void CaptionButton::mousePressEvent(QMouseEvent* event) {
  if (!mouseDownOnly_) {
    QPushButton::mousePressEvent(event);
    return;
  }
  const int code = mouseButtonCode(event->button());
  if (code == 0) {
    event->ignore();
    return;
  }
  event->accept();
  setDown(true);
  emit mouseDown(code);
}

void CaptionButton::mouseReleaseEvent(QMouseEvent* event) {
  if (!mouseDownOnly_) {
    QPushButton::mouseReleaseEvent(event);
    return;
  }
  event->accept();
  setDown(false);
}

// A button that answers mouse presses (a rod of the abacus) takes a press
// from the keyboard too: "+" as the left button, which puts on, and Delete,
// Backspace or "-" as the right one, which takes off. Space clicks, as the
// left button.
namespace {
int pressCodeOfKey(int key) {
  switch (key) {
    case Qt::Key_Plus:
      return kLeftButton;
    case Qt::Key_Minus:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
      return kRightButton;
    default:
      return 0;
  }
}
}  // namespace

void CaptionButton::keyPressEvent(QKeyEvent* event) {
  if (const int code = mouseDownOnly_ ? pressCodeOfKey(event->key()) : 0) {
    event->accept();
    emit mouseDown(code);
    return;
  }
  enterAsSpace(event, [this](QKeyEvent* key) { QPushButton::keyPressEvent(key); });
}

void CaptionButton::keyReleaseEvent(QKeyEvent* event) {
  enterAsSpace(event, [this](QKeyEvent* key) { QPushButton::keyReleaseEvent(key); });
}

void CaptionButton::resizeEvent(QResizeEvent* event) {
  fontDirty_ = true;
  QPushButton::resizeEvent(event);
}

void CaptionButton::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) fontDirty_ = true;
  QPushButton::changeEvent(event);
}

// --- OptionButton

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
  setAutoExclusive(false);              // the screen keeps its options exclusive
  setBackgroundRole(QPalette::Window);  // buttons fill with the button face otherwise
}

void OptionButton::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  fontDirty_ = true;
  update();
}

QRect OptionButton::insideMark() const {
  const int band = focusBreadth(*this) + 1;
  return rect().adjusted(band, band, -band, -band);
}

int OptionButton::indicatorSide() const {
  const int styled = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this);
  // Grows with the caption, so that large captions get a dot to match.
  return std::min(insideMark().height(), std::max(styled, font().pixelSize() * 3 / 4));
}

QRect OptionButton::textRect() const {
  return insideMark().adjusted(indicatorSide() + kOptionSpacing, 0, 0, 0);
}

void OptionButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  const int side = indicatorSide();
  const QRect inside = insideMark();
  option.rect = QRect(inside.left(), inside.top() + (inside.height() - side) / 2, side, side);
  painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);

  if (fontDirty_) {
    fitted_ = fitWrapped(font(), caption_, textRect().size());
    fontDirty_ = false;
  }
  painter.setFont(fitted_);
  const int flags = Qt::AlignLeft | Qt::AlignVCenter | kWrapFlags;
  if (outline_.isValid()) {
    drawOutlinedText(painter, text_, textRect(), flags, caption_, palette().color(QPalette::WindowText),
                     outline_);
  } else {
    painter.setPen(palette().color(QPalette::WindowText));
    text_.draw(painter, textRect(), flags, caption_);
  }
  // Round the whole option, dot and caption, in the band kept free for it:
  // as plain as on a button, however short the caption.
  if (hasFocus()) drawFocusMark(painter, rect(), focusBreadth(*this));
}

void OptionButton::setOutline(const QColor& color) {
  if (color == outline_) return;
  outline_ = color;
  update();
}

// --- AnswerBox

void AnswerBox::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  drawFocusMark(painter, rect(), focusBreadth(*this));
}

void AnswerBox::resizeEvent(QResizeEvent* event) {
  // The text keeps out of the mark's band, focused or not, so it never moves.
  QStyleOptionFrame frame;
  initStyleOption(&frame);
  const int edge = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
  const int margin = std::max(0, focusBreadth(*this) + 1 - edge);
  if (textMargins() != QMargins(margin, margin, margin, margin))
    setTextMargins(margin, margin, margin, margin);
  QLineEdit::resizeEvent(event);
}

bool OptionButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void OptionButton::keyPressEvent(QKeyEvent* event) {
  enterAsSpace(event, [this](QKeyEvent* key) { QRadioButton::keyPressEvent(key); });
}

void OptionButton::keyReleaseEvent(QKeyEvent* event) {
  enterAsSpace(event, [this](QKeyEvent* key) { QRadioButton::keyReleaseEvent(key); });
}

void OptionButton::resizeEvent(QResizeEvent* event) {
  fontDirty_ = true;
  QRadioButton::resizeEvent(event);
}

void OptionButton::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) fontDirty_ = true;
  QRadioButton::changeEvent(event);
}

// --- FrameBox

void FrameBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  const int lineTop = metrics.height() / 2;
  const QRect box = rect().adjusted(0, lineTop, -2, -2);
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawRect(box);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(box.translated(1, 1));
  if (title().isEmpty()) return;
  constexpr int indent = 8, gap = 2;
  const QRect caption(indent, 0, std::min(metrics.horizontalAdvance(title()) + 2 * gap, width() - indent),
                      metrics.height());
  painter.fillRect(caption, palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

// --- ControlLabel

ControlLabel::ControlLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
}

void ControlLabel::mousePressEvent(QMouseEvent* event) {
  const int code = mouseButtonCode(event->button());
  if (code == 0) {
    event->ignore();
    return;
  }
  event->accept();
  if (code == kLeftButton) {
    dragging_ = draggable_;
    pressed_ = !draggable_;
  }
  if (mouseDownOnly_) emit mouseDown(code);
  if (dragging_ && code == kLeftButton) emit dragStarted(event->position().toPoint());
}

void ControlLabel::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) emit dragMoved(event->globalPosition().toPoint());
}

void ControlLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (dragging_) {
    dragging_ = false;
    emit dragEnded(event->globalPosition().toPoint());
    return;
  }
  const bool inside = rect().contains(event->position().toPoint());
  if (pressed_ && inside) {
    pressed_ = false;
    emit clicked();
  }
  pressed_ = false;
}

void ControlLabel::keyPressEvent(QKeyEvent* event) {
  if ((event->key() != Qt::Key_Space && !isEnter(*event)) || focusPolicy() == Qt::NoFocus) {
    QLabel::keyPressEvent(event);
    return;
  }
  event->accept();
  if (!event->isAutoRepeat()) spaceDown_ = true;
}

// Like a button, a label is clicked when Space (or Enter) comes up where it went down.
void ControlLabel::keyReleaseEvent(QKeyEvent* event) {
  if ((event->key() != Qt::Key_Space && !isEnter(*event)) || focusPolicy() == Qt::NoFocus) {
    QLabel::keyReleaseEvent(event);
    return;
  }
  event->accept();
  if (event->isAutoRepeat() || !spaceDown_) return;
  spaceDown_ = false;
  emit clicked();
}

// A focused label comes to the front, so that its focus mark shows even where
// other labels lie over it.
void ControlLabel::focusInEvent(QFocusEvent* event) {
  emit focusTaken();
  QLabel::focusInEvent(event);
  update();
}

void ControlLabel::focusOutEvent(QFocusEvent* event) {
  spaceDown_ = false;
  QLabel::focusOutEvent(event);
  update();
}

void ControlLabel::setOutline(const QColor& color) {
  if (color == outline_) return;
  outline_ = color;
  update();
}

void ControlLabel::paintEvent(QPaintEvent* event) {
  if (!outline_.isValid() || text().isEmpty()) {
    QLabel::paintEvent(event);
  } else {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    drawOutlinedText(painter, text_, area, flags, text(), palette().color(QPalette::WindowText), outline_);
  }
  if (!hasFocus()) return;
  QPainter painter(this);
  drawFocusMark(painter, rect().adjusted(1, 1, -1, -1), focusBreadth(*this));
}

// --- PictureWidget

void PictureWidget::setPicture(QSvgRenderer* renderer, bool stretch) {
  if (renderer == picture_ && stretch == stretch_) return;
  picture_ = renderer;
  stretch_ = stretch;
  update();
}

void PictureWidget::setNaturalScale(double scale) {
  if (scale == naturalScale_) return;
  naturalScale_ = scale;
  if (!stretch_) update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A border, where the design gives one, lies round the picture.
  const QRect inside = contentsRect();
  if (picture_ && stretch_) {
    drawPicture(painter, *picture_, inside, *this);
  } else if (picture_) {
    painter.save();
    painter.setClipRect(inside);
    drawPicture(painter, *picture_,
                QRectF(QPointF(inside.topLeft()), QSizeF(picture_->defaultSize()) * naturalScale_).toRect(),
                *this);
    painter.restore();
  }
  drawFrame(&painter);
}

// --- ShapeWidget

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::setShape(ShapeKind kind, const QColor& fill, const QColor& border) {
  if (kind == kind_ && fill == fill_ && border == border_) return;
  kind_ = kind;
  fill_ = fill;
  border_ = border;
  update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(border_, 1));
  painter.setBrush(fill_);
  if (kind_ == ShapeKind::Rectangle) {
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    return;
  }
  // A circle as wide as the shorter side, centred.
  painter.setRenderHint(QPainter::Antialiasing);
  const double side = std::min(width(), height()) - 1.0;
  painter.drawEllipse(QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side));
}

// --- LineWidget

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void LineWidget::setLine(QPoint from, QPoint to, int width) {
  if (from == from_ && to == to_ && width == width_) return;
  from_ = from;
  to_ = to;
  width_ = width;
  update();
}

void LineWidget::setColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  update();
}

void LineWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool slanted = from_.x() != to_.x() && from_.y() != to_.y();
  painter.setRenderHint(QPainter::Antialiasing, slanted);
  painter.setPen(QPen(color_, width_, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(from_, to_);
}

}  // namespace ui::qt
