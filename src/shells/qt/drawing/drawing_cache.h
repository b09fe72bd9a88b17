#pragma once
// Drawings that are costly to make and copied at every paint after (button
// bevels, pictures at a size), kept by the page that shows them and gone with
// it. A global cache would let one exercise's drawings push out the menu's,
// which then had to be drawn afresh at every return, and would hold on to the
// drawings of screens long closed.

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <functional>

class QWidget;

namespace ui::qt {

class DrawingCache : public QObject {
  Q_OBJECT

 public:
  // A page's drawings stop here: past this the page starts afresh, in case
  // its drawings keep changing size or colour.
  static constexpr qint64 kMostBytes = 32 * 1024 * 1024;

  explicit DrawingCache(QObject* owner) : QObject(owner) {}

  // The cache of the page `widget` lies on (the widget below the window), or
  // of the widget's own window when it lies on no page; made at first use.
  static DrawingCache& of(const QWidget& widget);

  // The drawing known by `key`, made by `draw` the first time it is asked for.
  QPixmap get(const QString& key, const std::function<QPixmap()>& draw);

  int count() const { return static_cast<int>(drawings_.size()); }
  qint64 bytes() const { return bytes_; }

 private:
  QHash<QString, QPixmap> drawings_;
  qint64 bytes_ = 0;
};

}  // namespace ui::qt
