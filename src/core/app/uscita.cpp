#include "core/app/uscita.h"

#include "core/frame/messaggi.h"

namespace quorina {

void UsciDalProgramma(Contesto& contesto) {
  const ui::Message question{"Vuoi uscire dal programma?", kTitoloMessaggi, ui::MessageIcon::Question,
                             ui::MessageButtons::YesNo};
  if (contesto.platform.ask(question) == ui::Answer::Yes) contesto.navigation.quit();
}

}  // namespace quorina
