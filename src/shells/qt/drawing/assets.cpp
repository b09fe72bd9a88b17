/*
 * Loads SVG pictures from the embedded resources and draws icons from them, caching both by name.
 * Icons are drawn with the cached renderer, so a picture is parsed once for both uses.
 */
#include "shells/qt/drawing/assets.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>

#include "shells/qt/drawing/appearance.h"

namespace ui::qt {

QString assetPath(const std::string& name) { return QStringLiteral(":/assets/%1.svg").arg(toQString(name)); }

QSvgRenderer* AssetLibrary::renderer(const std::string& name) {
  if (name.empty()) return nullptr;
  auto it = renderers_.find(name);
  if (it == renderers_.end()) {
    std::unique_ptr<QSvgRenderer> renderer;
    const QString path = assetPath(name);
    if (QFile::exists(path)) {
      renderer = std::make_unique<QSvgRenderer>(path);
      if (!renderer->isValid()) renderer.reset();
      if (renderer) renderer->setObjectName(toQString(name));  // names its drawings in the pixmap cache
    }
    // A missing or invalid picture is stored as null, so later requests do not try to load it
    // again.
    it = renderers_.emplace(name, std::move(renderer)).first;
  }
  // The library keeps ownership; callers get a plain pointer, possibly null.
  return it->second.get();
}

QIcon AssetLibrary::icon(const std::string& name) {
  QSvgRenderer* picture = renderer(name);
  if (!picture) return QIcon();
  auto it = icons_.find(name);
  if (it != icons_.end()) return it->second;
  // Drawn from the parsed picture: an icon made from the file would load
  // Qt's icon-engine plugins first.
  QIcon icon;
  for (const int side : {32, 64}) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    picture->render(&painter, QRectF(0, 0, side, side));
    // The painter must release the pixmap before the icon takes its copy.
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icons_.emplace(name, icon).first->second;
}

}  // namespace ui::qt
