#pragma once
// Runs Quorina on Qt: the core program, the Qt windows and the Qt platform.
// The program's main() and the launch benchmark start it the same way.

namespace quorina {

// Needs a QApplication; returns when the program ends.
int EseguiSuQt();

}  // namespace quorina
