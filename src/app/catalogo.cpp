#include <memory>

#include "app/form_avvio.h"
#include "app/form_menu.h"
#include "app/programma.h"

namespace quorina {

namespace {

template <typename Form>
ScreenFactory make() {
  return [](Contesto& contesto) { return std::make_unique<Form>(contesto); };
}

}  // namespace

ScreenCatalog CatalogoSchermate() {
  return {
      {"FormAvvio", make<FormAvvio>()},
      {"FormMenu", make<FormMenu>()},
  };
}

}  // namespace quorina
