#pragma once
// For the benchmarks: which screen the program's window shows.

#include <QString>
#include <QWidget>

#include "shells/qt/window/screen_page.h"
#include "shells/qt/window/shell_window.h"

namespace bench {

// The name of the screen whose page is in front of the program's window.
inline QString shownScreen(QWidget* window) {
  auto* shell = qobject_cast<ui::qt::ShellWindow*>(window);
  ui::qt::ScreenPage* page = shell ? shell->shownPage() : nullptr;
  return page ? page->objectName() : QString();
}

}  // namespace bench
