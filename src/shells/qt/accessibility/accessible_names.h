#pragma once
// What a screen reader calls a control: the name the screen gives it, or else
// its caption, or what its picture shows, trimmed. An answer box that the
// screen leaves unnamed is "risposta", never its text, so that typing in it
// renames nothing. A control the child acts on is called in words: signs by
// their Italian names ("maggiore"), a bare number as "numero 4"; when it
// shows nothing at all it keeps the name it had (a used number button whose
// caption went), or is called after what it is ("pulsante", "pezzo da
// spostare").

#include <QString>

#include "core/model/control.h"

namespace ui::qt {

QString accessibleNameFor(const Control& control, const QString& previous = QString());

}  // namespace ui::qt
