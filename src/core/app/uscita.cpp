/*
 * Puts a yes/no question to the user and quits only on Yes; another answer changes nothing here.
 */
#include "core/app/uscita.h"

#include "core/frame/messaggi.h"

namespace quorina {

void UsciDalProgramma(Contesto& contesto, ui::Screen& asker) {
  const ui::Message question{"Vuoi uscire dal programma?", kTitoloMessaggi, ui::MessageIcon::Question,
                             ui::MessageButtons::YesNo};
  Chiedi(contesto, asker, question, [&contesto](ui::Answer answer) {
    if (answer == ui::Answer::Yes) contesto.navigation.quit();
  });
}

}  // namespace quorina
