// The pictures the screens name are the ones compiled into the program: a
// name without a file would show nothing, and the browser readies every
// named picture early, so a file without a name would wait for its screen.

#include <gtest/gtest.h>

#include <QDir>
#include <set>
#include <string>

#include "core/model/accessibility.h"
#include "shells/qt/drawing/assets.h"

namespace {

TEST(Pictures, EveryNamedPictureIsCompiledInAndNoneIsLeftUnnamed) {
  std::set<std::string> named;
  for (const std::string& name : ui::pictureNames()) {
    EXPECT_TRUE(named.insert(name).second) << name << " named twice";
    EXPECT_TRUE(QFile::exists(ui::qt::assetPath(name))) << name;
  }
  std::set<std::string> compiled;
  for (const QString& file : QDir(QStringLiteral(":/assets")).entryList({QStringLiteral("*.svg")}))
    compiled.insert(file.chopped(4).toStdString());
  EXPECT_EQ(compiled, named);
}

}  // namespace
