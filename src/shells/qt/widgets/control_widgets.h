#pragma once
// The widgets that draw the kinds of control Qt has no exact match for:
// buttons and options whose captions wrap, labels and pictures that click,
// press and drag, and filled shapes and lines. Every control that takes the
// keyboard answers Enter as Space and shows a broad focus mark.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QSvgRenderer>
#include <QWidget>

#include "core/look/button_room.h"
#include "core/model/control.h"
#include "shells/qt/widgets/laid_out_text.h"

namespace ui::qt {

// How broad the focus mark of a control is, as the core works it out from the
// window's height and the control's size.
int focusBreadth(const QWidget& control);

// The screens' code of a mouse button (1 left, 2 right, 4 middle), 0 for others.
int mouseButtonCode(Qt::MouseButton button);

// A command button: bevel from the style, caption centred and wrapped, an
// optional picture above the caption or behind it.
class CaptionButton : public QPushButton {
  Q_OBJECT
 public:
  explicit CaptionButton(QWidget* parent);

  const QString& caption() const { return caption_; }
  void setCaption(const QString& caption);
  void setPicture(QSvgRenderer* renderer, bool captionUnderPicture);
  // The side of the picture, in pixels, before it is fitted to the button.
  void setPictureSide(int pixels);
  void setMouseDownOnly(bool on) { mouseDownOnly_ = on; }
  bool mouseDownOnly() const { return mouseDownOnly_; }
  // A face colour of the button's own, shown flat inside the bevel's edge;
  // an invalid colour for the desktop's shaded face.
  void setFace(const QColor& face);
  // A button that only shows a sign (a verdict face): a picture to a screen
  // reader. (The core keeps it from the keyboard.)
  void setDecorative(bool on) { decorative_ = on; }
  bool decorative() const { return decorative_; }
  // The font the caption is drawn in, after fitting it to the button.
  QFont captionFont();
  // Where the picture and the caption go, inside the bevel.
  QRect pictureRect() const;
  QRect captionRect() const;

 signals:
  void mouseDown(int button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  ButtonRoom room() const;
  QRect contentRect() const;
  QRect focusArea() const;
  QPixmap bevel(const QStyleOptionButton& option) const;
  bool hasPictureAbove() const;
  int pictureSideInside() const;

  QString caption_;
  QColor face_;
  QSvgRenderer* picture_ = nullptr;
  bool captionUnderPicture_ = false;
  int pictureSide_ = 32;
  bool mouseDownOnly_ = false;
  bool decorative_ = false;
  bool fontDirty_ = true;
  QFont fitted_;
  LaidOutText text_;
};

// An option button whose caption wraps beside the indicator, like the
// originals; the whole control takes the click.
class OptionButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit OptionButton(QWidget* parent);
  const QString& caption() const { return caption_; }
  void setCaption(const QString& caption);
  // A thin outline round the caption's strokes; none when invalid.
  void setOutline(const QColor& color);
  const QColor& outline() const { return outline_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Inside the band of the focus mark, kept free whether or not it shows.
  QRect insideMark() const;
  int indicatorSide() const;
  QRect textRect() const;

  QString caption_;
  QColor outline_;
  bool fontDirty_ = true;
  QFont fitted_;
  LaidOutText text_;
};

// An answer box: where the child's typing goes shows as plainly as a focused
// button does, with the same broad mark, in a band kept free round the text.
class AnswerBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit AnswerBox(QWidget* parent) : QLineEdit(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

// A frame: an etched line round the control, broken by the caption at the top
// left, on the frame's own background.
class FrameBox : public QGroupBox {
  Q_OBJECT
 public:
  explicit FrameBox(QWidget* parent) : QGroupBox(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A label that can be clicked, pressed or dragged; one that takes the
// keyboard focus is clicked with Space.
class ControlLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ControlLabel(QWidget* parent);
  void setDraggable(bool on) { draggable_ = on; }
  void setMouseDownOnly(bool on) { mouseDownOnly_ = on; }
  // A thin outline round the text's strokes; none when invalid.
  void setOutline(const QColor& color);
  const QColor& outline() const { return outline_; }

 signals:
  void clicked();
  void mouseDown(int button);
  void dragStarted(QPoint pressedAt);  // in the label's coordinates
  void dragMoved(QPoint globalPos);
  void dragEnded(QPoint globalPos);
  // It has taken the keyboard: it comes to the front while it has it.
  void focusTaken();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor outline_;
  LaidOutText text_;
  bool draggable_ = false;
  bool mouseDownOnly_ = false;
  bool pressed_ = false;
  bool dragging_ = false;
  bool spaceDown_ = false;
};

// A picture: stretched over the control, or at its own size from the top left.
class PictureWidget : public ControlLabel {
  Q_OBJECT
 public:
  explicit PictureWidget(QWidget* parent) : ControlLabel(parent) {}
  void setPicture(QSvgRenderer* renderer, bool stretch);
  // Pixels per pixel of the picture's own size, for pictures not stretched.
  void setNaturalScale(double scale);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSvgRenderer* picture_ = nullptr;
  bool stretch_ = true;
  double naturalScale_ = 1.0;
};

// A filled rectangle or circle with a thin border.
class ShapeWidget : public QWidget {
  Q_OBJECT
 public:
  explicit ShapeWidget(QWidget* parent);
  void setShape(ShapeKind kind, const QColor& fill, const QColor& border);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ShapeKind kind_ = ShapeKind::Rectangle;
  QColor fill_;
  QColor border_;
};

// A straight line between two points of the widget.
class LineWidget : public QWidget {
  Q_OBJECT
 public:
  explicit LineWidget(QWidget* parent);
  void setLine(QPoint from, QPoint to, int width);
  void setColor(const QColor& color);
  // The ends, in the widget's own coordinates.
  QPoint from() const { return from_; }
  QPoint to() const { return to_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPoint from_, to_;
  int width_ = 1;
  QColor color_;
};

}  // namespace ui::qt
