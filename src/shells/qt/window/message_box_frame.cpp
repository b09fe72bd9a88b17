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
      : QObject(&box), box_(box), strip_(strip), breadth_(breadth), stripHeight_(strip.sizeHint().height()) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &box_) return false;
    switch (event->type()) {
      case QEvent::Resize:
      case QEvent::Show:
        strip_.setGeometry(breadth_, breadth_, box_.width() - 2 * breadth_, stripHeight_);
        fitTitle();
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
  // The box never grows beyond a width Qt sets (1000 pixels), which a title
  // sized for a 4K display outgrows: there its text shrinks to fit, never
  // below the box's own text.
  void fitTitle() {
    const int wanted = strip_.sizeHint().width();
    const int room = strip_.width();
    if (wanted <= room || room <= 0) return;
    QFont font = strip_.font();
    font.setPixelSize(std::max(box_.font().pixelSize(), font.pixelSize() * room / wanted));
    if (font.pixelSize() != strip_.font().pixelSize()) strip_.setFont(font);
  }

  QMessageBox& box_;
  TitleStrip& strip_;
  int breadth_;
  int stripHeight_;  // as laid out, whatever size the title's text takes
};

}  // namespace

void frameMessageBox(QMessageBox& box) {
  box.setWindowFlag(Qt::FramelessWindowHint, true);
  auto* strip = new TitleStrip(&box);
  const QWidget* over = box.parentWidget();
  strip->fitToPage(over ? over->size() : QSize());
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
