/*
 * Settles at construction whether the engine has an Italian voice; say() then relies on that one
 * answer.
 */
#include "shells/qt/modules/italian_speaker.h"

namespace ui::qt {

std::optional<QLocale> italianAmong(const QList<QLocale>& locales) {
  std::optional<QLocale> found;
  for (const QLocale& locale : locales) {
    if (locale.language() != QLocale::Italian) continue;
    if (locale.territory() == QLocale::Italy) return locale;
    // Keeps the first Italian of another country: given it_CH, then it_IT, the loop notes it_CH
    // but returns it_IT.
    if (!found) found = locale;
  }
  return found;
}

ItalianSpeaker::ItalianSpeaker(SpeechEngine& engine) : engine_(engine) {
  // The voice module's engine may hold no speech object when this is false, so locales() must not
  // be asked first.
  if (!engine_.works()) return;
  const std::optional<QLocale> italian = italianAmong(engine_.locales());
  if (!italian) return;
  engine_.useLocale(*italian);
  hasVoice_ = true;
}

void ItalianSpeaker::say(const QString& sentence) {
  if (!hasVoice_ || sentence.isEmpty()) return;
  engine_.stop();
  engine_.speak(sentence);
}

}  // namespace ui::qt
