#include "shells/qt/start/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

#include "shells/qt/drawing/shell_style.h"
#include "shells/qt/keyboard/press_once.h"

namespace ui::qt {

void configureApplication(QApplication& application) {
  QApplication::setApplicationName(QStringLiteral("Quorina"));
  // Fusion paints buttons and options in the colours the screens give them.
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
    QApplication::setStyle(new ShellStyle(fusion));
  // One press of the hand is one press, on every page, list and box.
  pressOnceEverywhere(application);
  // Qt's own texts (a text box's context menu) in Italian, when installed.
  auto* translator = new QTranslator(&application);
  if (translator->load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(translator);
  else
    delete translator;
}

}  // namespace ui::qt
