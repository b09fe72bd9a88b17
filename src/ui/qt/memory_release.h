#pragma once
// Memory that a closed page leaves behind goes back to the system, so that a
// program left running all morning stays as large as it started.

namespace ui::qt {

// Called once a closed page has been deleted: empties Qt's pixmap cache and
// hands the heap's free pages back to the system.
void releaseClosedPageMemory();

}  // namespace ui::qt
