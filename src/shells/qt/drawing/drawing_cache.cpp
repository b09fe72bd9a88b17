/*
 * Finds or creates one cache per page as a direct child object, so Qt deletes it with the page,
 * and fills it on demand through get().
 */
#include "shells/qt/drawing/drawing_cache.h"

#include <QWidget>

namespace ui::qt {

namespace {

qint64 bytesOf(const QPixmap& pixmap) {
  return static_cast<qint64>(pixmap.width()) * pixmap.height() * ((pixmap.depth() + 7) / 8);
}

}  // namespace

DrawingCache& DrawingCache::of(const QWidget& widget) {
  // The cache belongs to no widget's looks: a const widget may still fill it.
  auto* owner = const_cast<QWidget*>(&widget);
  while (!owner->isWindow() && owner->parentWidget() && !owner->parentWidget()->isWindow())
    owner = owner->parentWidget();
  auto* cache = owner->findChild<DrawingCache*>(QString(), Qt::FindDirectChildrenOnly);
  return cache ? *cache : *new DrawingCache(owner);
}

QPixmap DrawingCache::get(const QString& key, const std::function<QPixmap()>& draw) {
  if (auto it = drawings_.constFind(key); it != drawings_.constEnd()) return *it;
  QPixmap drawing = draw();
  // The whole cache is emptied before the bound is passed; a single drawing above the bound is
  // still kept, alone. Callers hold their own QPixmap, so clearing does not affect them.
  if (bytes_ + bytesOf(drawing) > kMostBytes) {
    drawings_.clear();
    bytes_ = 0;
  }
  bytes_ += bytesOf(drawing);
  drawings_.insert(key, drawing);
  return drawing;
}

}  // namespace ui::qt
