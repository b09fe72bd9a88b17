#include "shells/qt/window/message_box_frame.h"

#include <QEvent>
#include <QGridLayout>
#include <QMessageBox>
#include <QPainter>
#include <algorithm>

#include "shells/qt/window/title_strip.h"

namespace ui::qt {

namespace {

// Keeps the strip across the top of the box, the title in step, and draws the
// frame round the box's edge.
class BoxFrame : public QObject {
 public:
  BoxFrame(QMessageBox& box, TitleStrip& strip, int breadth)
      : QObject(&box), box_(box), strip_(strip), breadth_(breadth) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &box_) return false;
    switch (event->type()) {
      case QEvent::Resize:
      case QEvent::Show:
        strip_.setGeometry(breadth_, breadth_, box_.width() - 2 * breadth_, strip_.sizeHint().height());
        break;
      case QEvent::WindowTitleChange:
        strip_.setTitle(box_.windowTitle());
        break;
      case QEvent::Paint: {
        QPainter painter(&box_);
        const QColor edge = strip_.palette().color(QPalette::Active, QPalette::Highlight);
        const QRect outer = box_.rect();
        painter.fillRect(outer.left(), outer.top(), outer.width(), breadth_, edge);
        painter.fillRect(outer.left(), outer.bottom() - breadth_ + 1, outer.width(), breadth_, edge);
        painter.fillRect(outer.left(), outer.top(), breadth_, outer.height(), edge);
        painter.fillRect(outer.right() - breadth_ + 1, outer.top(), breadth_, outer.height(), edge);
        break;
      }
      default:
        break;
    }
    return false;
  }

 private:
  QMessageBox& box_;
  TitleStrip& strip_;
  int breadth_;
};

}  // namespace

void frameMessageBox(QMessageBox& box) {
  box.setWindowFlag(Qt::FramelessWindowHint, true);
  auto* strip = new TitleStrip(&box);
  const QWidget* over = box.parentWidget();
  strip->fitToPage(over ? over->height() : 0);
  strip->setTitle(box.windowTitle());
  // As broad as a window manager's frame would be at this size of text.
  const int breadth = std::max(2, box.font().pixelSize() / 6);
  box.installEventFilter(new BoxFrame(box, *strip, breadth));
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    const QMargins margins = grid->contentsMargins();
    grid->setContentsMargins(margins.left() + breadth, margins.top() + breadth + strip->sizeHint().height(),
                             margins.right() + breadth, margins.bottom() + breadth);
    // Wide enough for the whole title on its strip.
    const int titleWidth = strip->sizeHint().width() - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
}

}  // namespace ui::qt
