#pragma once
// Where the program finds a module of its own (the sound player, ...): the
// path to give QLibrary, without the ".so".

#include <QString>

namespace ui::qt {

QString modulePath(const QString& name);

}  // namespace ui::qt
