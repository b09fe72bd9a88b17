#pragma once
// The message boxes of the program: the title they all bear, and how a screen
// asks one.

#include <functional>
#include <utility>

#include "core/frame/contesto.h"
#include "core/model/screen.h"

namespace quorina {

inline constexpr const char* kTitoloMessaggi = "Utilizzare i numeri entro il 10";

// Shows the message for the screen that asks; then runs with the button
// pressed, now or once the child answers, as an event of that screen (and
// not at all if it has closed by then).
inline void Chiedi(Contesto& ctx, ui::Screen& asker, const ui::Message& message,
                   std::function<void(ui::Answer)> then) {
  ctx.platform.ask(message, ctx.navigation.answerTo(asker, std::move(then)));
}

}  // namespace quorina
