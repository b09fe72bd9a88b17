/*
 * Pairs items with controls by index, drops widgets that refuse focus and sorts the rest by their
 * place on the page. Places and widgets grow together, so an index from readingOrder fits both.
 */
#include "ui/qt/tab_chain.h"

#include "ui/reading_order.h"

namespace ui::qt {

std::vector<QWidget*> tabChain(const std::vector<Control>& controls, const ControlItems& items) {
  std::vector<Rect> places;
  std::vector<QWidget*> widgets;
  for (std::size_t i = 0; i < items.size() && i < controls.size(); ++i) {
    if (items[i].widget->focusPolicy() == Qt::NoFocus) continue;
    Rect place = controls[i].at;
    // Controls in a frame are placed from the frame's corner.
    if (items[i].inFrame)
      for (const Control& frame : controls)
        if (frame.kind == Kind::Frame && frame.id.name == controls[i].parent) {
          // A control at left 10 in a frame at left 100 sorts as 110.
          place.left += frame.at.left;
          place.top += frame.at.top;
          break;
        }
    places.push_back(place);
    widgets.push_back(items[i].widget);
  }
  std::vector<QWidget*> ordered;
  ordered.reserve(widgets.size());
  for (std::size_t i : ui::readingOrder(places)) ordered.push_back(widgets[i]);
  return ordered;
}

}  // namespace ui::qt
