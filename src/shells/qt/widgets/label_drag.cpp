/*
 * A drag runs from start through move to end, with a ghost label on the canvas showing a faded
 * grab of the dragged control. The end removes the ghost, searches the canvas and its frames from
 * the top of the stack down, and calls the drop callback only when it finds a target other than
 * the dragged control.
 */
#include "shells/qt/widgets/label_drag.h"

#include <QPainter>

namespace ui::qt {

namespace {

constexpr double kGhostOpacity = 0.6;

QPixmap faded(const QPixmap& shot) {
  QPixmap result(shot.size());
  result.setDevicePixelRatio(shot.devicePixelRatio());
  result.fill(Qt::transparent);
  QPainter painter(&result);
  painter.setOpacity(kGhostOpacity);
  painter.drawPixmap(0, 0, shot);
  return result;
}

}  // namespace

LabelDrag::LabelDrag(QWidget& canvas, const ControlItems& items, Drop drop)
    : canvas_(canvas), items_(items), drop_(std::move(drop)) {}

LabelDrag::~LabelDrag() { cancel(); }

// Deletion clears the QPointer, so a repeated call deletes null and a move without a drag does
// nothing.
void LabelDrag::cancel() { delete ghost_; }

void LabelDrag::start(const ControlId& id, QPoint pressedAt) {
  const ControlItem* item = items_.find(id);
  if (!item) return;
  cancel();
  ghost_ = new QLabel(&canvas_);
  ghost_->setObjectName(QStringLiteral("dragGhost"));
  ghost_->setAttribute(Qt::WA_TransparentForMouseEvents);
  ghost_->setPixmap(faded(item->widget->grab()));
  ghost_->resize(item->widget->size());
  ghost_->move(item->widget->mapTo(&canvas_, QPoint(0, 0)));
  ghostOffset_ = pressedAt;
  ghost_->show();
  ghost_->raise();
}

void LabelDrag::move(QPoint globalPos) {
  if (ghost_) ghost_->move(canvas_.mapFromGlobal(globalPos) - ghostOffset_);
}

void LabelDrag::end(const ControlId& id, QPoint globalPos) {
  const ControlId dragged = id;
  cancel();
  if (const ControlItem* target = topmostAt(canvas_, canvas_.mapFromGlobal(globalPos), dragged)) {
    // Copied, so that the callback's argument stays valid even if the callback changes the items.
    const ControlId on = target->id;
    drop_(dragged, on);
  }
}

const ControlItem* LabelDrag::topmostAt(QWidget& container, QPoint pos, const ControlId& excluded) const {
  // Children are listed in stacking order, the topmost last.
  const QObjectList& children = container.children();
  for (auto child = children.crbegin(); child != children.crend(); ++child) {
    auto* widget = qobject_cast<QWidget*>(*child);
    if (!widget || widget->isHidden() || widget == ghost_ || !widget->geometry().contains(pos)) continue;
    const ControlItem* item = items_.find(widget);
    if (!item) continue;
    // Controls inside a frame come before the frame itself. Positions are relative to the
    // container: (50, 40) over a frame at (30, 10) is searched as (20, 30) inside it.
    if (item->kind == Kind::Frame)
      if (const ControlItem* inner = topmostAt(*widget, pos - widget->pos(), excluded)) return inner;
    // A line covers its bounding box only on paper: it is never a target.
    if (item->id == excluded || item->kind == Kind::Line) continue;
    return item;
  }
  return nullptr;
}

}  // namespace ui::qt
