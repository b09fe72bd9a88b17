#pragma once
// The title of a screen that has a window frame, drawn by us across the top of
// its page, so that the child sees it with or without a window manager.

#include <QWidget>

namespace ui::qt {

class TitleStrip : public QWidget {
  Q_OBJECT
 public:
  explicit TitleStrip(QWidget* parent);

  const QString& title() const { return title_; }
  void setTitle(const QString& title);
  // Sizes the text for a page of this size: large enough to read from a
  // child's chair, never smaller than the desktop's text.
  void fitToPage(const QSize& page);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString title_;
};

}  // namespace ui::qt
