#pragma once
// The title screen: the program's name and the "Avvio" button to the menu.

#include "core/frame/contesto.h"
#include "core/model/screen.h"

namespace quorina {

class FormAvvio : public ui::Screen {
 public:
  explicit FormAvvio(Contesto& contesto);
  void load() override;

 protected:
  void onClick(const ui::ControlId& id) override;

 private:
  Contesto& ctx_;
};

}  // namespace quorina
