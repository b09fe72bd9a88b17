#pragma once
// The pictures compiled into the program, by asset name ("bambino" is
// ":/assets/bambino.svg"). A missing or broken picture is simply not drawn.

#include <QIcon>
#include <QString>
#include <QSvgRenderer>
#include <map>
#include <memory>
#include <string>

#include "core/model/control.h"

namespace ui::qt {

QString assetPath(const std::string& name);

class AssetLibrary {
 public:
  // The parsed picture, shared by every widget showing it; null when missing.
  QSvgRenderer* renderer(const std::string& name);
  // A window icon drawn from the picture; null when the picture is missing.
  QIcon icon(const std::string& name);

 private:
  std::map<std::string, std::unique_ptr<QSvgRenderer>> renderers_;
  std::map<std::string, QIcon> icons_;
};

}  // namespace ui::qt
