#pragma once
// For the benchmarks: what the toolkit itself costs to show a page like one of
// ours. A bare twin of a page is a plain Qt widget with one stock widget for
// each control shown on the page (a push button, a label, a line edit, a radio
// button, a menu bar, an empty widget for the rest), at the same places, with
// the same captions, fonts and background colour, built and painted inside a
// bare window of the same size: nothing of ours is in it.

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <memory>
#include <vector>

#include "drill_driver.h"
#include "shells/qt/widgets/control_widgets.h"
#include "shells/qt/window/screen_page.h"

namespace bench {

class BareTwin {
 public:
  // Notes what the page shows now.
  void copy(const ui::qt::ScreenPage& page) {
    pieces_.clear();
    background_ = page.palette().color(QPalette::Window);
    for (QWidget* widget : page.findChildren<QWidget*>()) {
      if (!widget->isVisibleTo(&page) || widget->isWindow()) continue;
      Piece piece{kindOf(*widget),
                  QRect(widget->mapTo(&page, QPoint(0, 0)), widget->size()),
                  textOf(*widget),
                  widget->font(),
                  {}};
      if (auto* bar = qobject_cast<QMenuBar*>(widget))
        for (QAction* action : bar->actions()) piece.items << action->text();
      if (piece.kind != Kind::Skip) pieces_.push_back(piece);
    }
  }

  // Builds the twin inside `window`, shows and paints it: the milliseconds
  // until the last paint. The twin built before goes first, as a closed page.
  double show(DrillDriver& driver, QWidget& window) {
    return driver.timed([&] {
      shown_.reset();
      shown_ = std::make_unique<QWidget>(&window);
      QWidget& page = *shown_;
      page.setGeometry(window.rect());
      QPalette palette = page.palette();
      palette.setColor(QPalette::Window, background_);
      page.setPalette(palette);
      page.setAutoFillBackground(true);
      for (const Piece& piece : pieces_) build(piece, page);
      page.show();
    });
  }

  void clear() { shown_.reset(); }

 private:
  enum class Kind { Button, Label, Edit, Option, Bar, Plain, Skip };
  struct Piece {
    Kind kind;
    QRect geometry;
    QString text;
    QFont font;
    QStringList items;
  };

  static Kind kindOf(const QWidget& widget) {
    if (qobject_cast<const QMenuBar*>(&widget)) return Kind::Bar;
    if (qobject_cast<const QPushButton*>(&widget)) return Kind::Button;
    if (qobject_cast<const QRadioButton*>(&widget)) return Kind::Option;
    if (qobject_cast<const QLineEdit*>(&widget)) return Kind::Edit;
    if (qobject_cast<const QLabel*>(&widget)) return Kind::Label;
    // The pieces of stock widgets (a menu bar's extension button) come with them.
    if (widget.parentWidget() && qobject_cast<const QMenuBar*>(widget.parentWidget())) return Kind::Skip;
    return widget.children().isEmpty() ? Kind::Plain : Kind::Skip;
  }

  static QString textOf(const QWidget& widget) {
    if (auto* button = qobject_cast<const ui::qt::CaptionButton*>(&widget)) return button->caption();
    if (auto* option = qobject_cast<const ui::qt::OptionButton*>(&widget)) return option->caption();
    if (auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(&widget)) return edit->text();
    return {};
  }

  static void build(const Piece& piece, QWidget& page) {
    QWidget* widget = nullptr;
    switch (piece.kind) {
      case Kind::Button:
        widget = new QPushButton(piece.text, &page);
        break;
      case Kind::Label:
        widget = new QLabel(piece.text, &page);
        static_cast<QLabel*>(widget)->setWordWrap(true);
        break;
      case Kind::Edit:
        widget = new QLineEdit(piece.text, &page);
        break;
      case Kind::Option:
        widget = new QRadioButton(piece.text, &page);
        break;
      case Kind::Bar: {
        auto* bar = new QMenuBar(&page);
        for (const QString& item : piece.items) bar->addAction(item);
        widget = bar;
        break;
      }
      case Kind::Plain:
        widget = new QWidget(&page);
        break;
      case Kind::Skip:
        return;
    }
    widget->setFont(piece.font);
    widget->setGeometry(piece.geometry);
  }

  std::vector<Piece> pieces_;
  QColor background_;
  std::unique_ptr<QWidget> shown_;
};

}  // namespace bench
