#pragma once
// Brings a control's widget in step with its row of the table: geometry,
// font, colours, text, picture, enabled and visible. Only what changed since
// the last time is given to the widget.

#include <QColor>

#include "shells/qt/drawing/design_scale.h"
#include "shells/qt/widgets/control_items.h"

namespace ui::qt {

class AssetLibrary;

struct SyncContext {
  const DesignScale& scale;
  QColor background;  // the screen's background colour
  AssetLibrary& assets;
  bool layoutChanged = false;      // the scale changed: every geometry and font again
  bool backgroundChanged = false;  // every colour again
  bool building = false;           // the page is being built: the screen is still opening
};

void syncControl(ControlItem& item, const Control& control, const SyncContext& context);

}  // namespace ui::qt
