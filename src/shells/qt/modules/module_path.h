#pragma once
// Where the program finds a module of its own (the sound player, ...): the
// path to give QLibrary, without the ".so". Modules lie in one subfolder
// beside the program, as built and as installed.

#include <QString>

namespace ui::qt {

QString modulePath(const QString& name);

}  // namespace ui::qt
