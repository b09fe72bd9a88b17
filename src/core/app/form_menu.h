#pragma once
// The menu screen: one button per exercise, the wait-for-"avanti" option and
// the button that leaves the program.

#include <string>
#include <vector>

#include "core/frame/contesto.h"
#include "core/model/screen.h"

namespace quorina {

struct VoceMenu {
  const char* button;   // the command button
  const char* caption;  // as shown, blanks included
  int left, top;
  double points;      // "Arial" bold of this size
  const char* opens;  // the exercise screen it opens
};

// The 28 exercise buttons, in the order of the screen's table.
const std::vector<VoceMenu>& VociMenu();

class FormMenu : public ui::Screen {
 public:
  explicit FormMenu(Contesto& contesto);
  void load() override;

 protected:
  void onClick(const ui::ControlId& id) override;

 private:
  Contesto& ctx_;
};

}  // namespace quorina
