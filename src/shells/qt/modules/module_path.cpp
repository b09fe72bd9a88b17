#include "shells/qt/modules/module_path.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "build_settings.h"

namespace ui::qt {

// The program loads modules from its own folder and nowhere else, so a module
// cannot be slipped in through any other folder. The tests and tools, which
// live in folders of their own, are compiled from this file once more with
// QUORINA_MODULE_FOLDER set to the build's module folder, as a second place.
QString modulePath(const QString& name) {
  const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                         QString::fromUtf8(quorina::build::kCartellaModuli) + QLatin1Char('/') + name;
#ifdef QUORINA_MODULE_FOLDER
  const QString built = QStringLiteral(QUORINA_MODULE_FOLDER) + QLatin1Char('/') + name;
  if (!QFileInfo::exists(beside + QStringLiteral(".so")) && QFileInfo::exists(built + QStringLiteral(".so")))
    return built;
#endif
  return beside;
}

}  // namespace ui::qt
