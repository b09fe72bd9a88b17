#pragma once
// Dragging a label onto another control, done by hand so that it works the
// same offscreen: a faded picture of the label follows the pointer, and the
// release hands the topmost control under the pointer to the screen.

#include <QLabel>
#include <QPointer>
#include <functional>

#include "shells/qt/widgets/control_items.h"

namespace ui::qt {

class LabelDrag {
 public:
  using Drop = std::function<void(const ControlId& dragged, const ControlId& target)>;

  LabelDrag(QWidget& canvas, const ControlItems& items, Drop drop);
  ~LabelDrag();
  LabelDrag(const LabelDrag&) = delete;
  LabelDrag& operator=(const LabelDrag&) = delete;

  // `pressedAt` in the label's coordinates, the others global.
  void start(const ControlId& id, QPoint pressedAt);
  void move(QPoint globalPos);
  void end(const ControlId& id, QPoint globalPos);
  void cancel();

  // The translucent picture that follows the pointer, while a drag lasts.
  QLabel* ghost() const { return ghost_; }

 private:
  const ControlItem* topmostAt(QWidget& container, QPoint pos, const ControlId& excluded) const;

  QWidget& canvas_;
  const ControlItems& items_;
  Drop drop_;
  QPointer<QLabel> ghost_;
  QPoint ghostOffset_;
};

}  // namespace ui::qt
