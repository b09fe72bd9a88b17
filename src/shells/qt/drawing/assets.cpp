#include "shells/qt/drawing/assets.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <array>

#include "shells/qt/drawing/appearance.h"

namespace ui::qt {

namespace {

struct Description {
  const char* asset;
  const char* text;
};

constexpr std::array<Description, 8> kDescriptions = {{
    {"bambino", "viso di bambino"},
    {"faccia_ride", "faccina che ride"},
    {"faccia_triste", "faccina triste"},
    {"faccia_sorride", "faccina che sorride"},
    {"freccia_avanti", "freccia avanti"},
    {"spunta_rossa", "segno di spunta rosso"},
    {"cestino_verde", "cestino verde"},
    {"lampada", "lampadina"},
}};

}  // namespace

QString assetPath(const std::string& name) { return QStringLiteral(":/assets/%1.svg").arg(toQString(name)); }

QString describePicture(const std::string& name) {
  for (const auto& d : kDescriptions)
    if (name == d.asset) return QString::fromUtf8(d.text);
  return toQString(name).replace(QLatin1Char('_'), QLatin1Char(' '));
}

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
    it = renderers_.emplace(name, std::move(renderer)).first;
  }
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
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icons_.emplace(name, icon).first->second;
}

}  // namespace ui::qt
