#include "ui/qt/module_path.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ui::qt {

// Beside the program (as built and as installed), else where it was built
// (for the tests and tools, which live in folders of their own).
QString modulePath(const QString& name) {
  const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
  for (const QString& path : {beside, QStringLiteral(QUORINA_MODULE_FOLDER) + QLatin1Char('/') + name})
    if (QFileInfo::exists(path + QStringLiteral(".so"))) return path;
  return beside;
}

}  // namespace ui::qt
