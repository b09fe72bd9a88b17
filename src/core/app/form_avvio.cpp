/*
 * Lays out the opening screen, announces it when it loads, and gives way to the menu once its
 * button is clicked.
 */
#include "core/app/form_avvio.h"

#include "core/frame/tavolozza.h"
#include "core/model/controls.h"

namespace quorina {

using namespace ui;

FormAvvio::FormAvvio(Contesto& contesto)
    : Screen(fullScreen("FormAvvio", 12270, 9600, 0x00FFFF, "bambino")), ctx_(contesto) {
  add(label({"Label2", 1}, "Velistra", {1920, 240, 4935, 855}, arial(18)));
  add(label({"Label2", 0}, "  Quorina", {1440, 1200, 6975, 3615}, arial(72)));
  add(pictureButton({"Command1"}, "Avvio", "bambino", {2730, 5355, 4425, 1065}, arial(24)));
  properties().spokenName = "Quorina";
}

void FormAvvio::load() {
  CaricaColori(*this, ctx_.random);
  announce("Quorina. Premi Avvio per cominciare.");
}

void FormAvvio::onClick(const ControlId& id) {
  // Clicks on any other control do nothing.
  if (id.name != "Command1") return;
  ctx_.navigation.show("FormMenu");
  // Closing comes last, so no member is used after the screen has been given up.
  ctx_.navigation.close(*this);
}

}  // namespace quorina
