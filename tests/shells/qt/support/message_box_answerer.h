#pragma once
// Answers the next modal message box as a user would: it waits for the box
// to come up, notes what it says and clicks the button with the given text.

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace qt_testing {

class MessageBoxAnswerer {
 public:
  explicit MessageBoxAnswerer(QString button) : button_(std::move(button)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(10);
  }

  bool answered() const { return answered_; }
  const QString& title() const { return title_; }
  const QString& text() const { return text_; }
  const QStringList& buttons() const { return buttons_; }
  QMessageBox::Icon icon() const { return icon_; }
  // The box's text size, and whether the box was wide enough for its title.
  int textPixels() const { return textPixels_; }
  bool titleFits() const { return titleFits_; }
  // The icon's side, and the least room between a button and the box's edge.
  int iconSide() const { return iconSide_; }
  int buttonRoom() const { return buttonRoom_; }
  // The window the box was modal to.
  const QWidget* parent() const { return parent_; }

 private:
  void poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      if (++polls_ > 500) timer_.stop();  // no box after 5 s: give up, the test fails
      return;
    }
    timer_.stop();
    title_ = box->windowTitle();
    text_ = box->text();
    icon_ = box->icon();
    textPixels_ = QFontInfo(box->font()).pixelSize();
    titleFits_ = box->width() >= QFontMetrics(box->font()).horizontalAdvance(title_);
    parent_ = box->parentWidget();
    iconSide_ = qRound(box->iconPixmap().width() / box->iconPixmap().devicePixelRatio());
    buttonRoom_ = box->width();
    for (QAbstractButton* b : box->buttons()) {
      const QRect at(b->mapTo(box, QPoint(0, 0)), b->size());
      buttonRoom_ = std::min(
          {buttonRoom_, at.left(), at.top(), box->width() - 1 - at.right(), box->height() - 1 - at.bottom()});
    }
    QAbstractButton* choice = nullptr;
    for (QAbstractButton* b : box->buttons()) {
      buttons_ << b->text();
      if (b->text() == button_) choice = b;
    }
    if (!choice) {
      box->reject();  // never hang on an unexpected box
      return;
    }
    answered_ = true;
    QTest::mouseClick(choice, Qt::LeftButton);
  }

  QString button_;
  QTimer timer_;
  int polls_ = 0;
  bool answered_ = false;
  QString title_, text_;
  QStringList buttons_;
  QMessageBox::Icon icon_ = QMessageBox::NoIcon;
  int textPixels_ = 0;
  int iconSide_ = 0;
  int buttonRoom_ = 0;
  bool titleFits_ = false;
  const QWidget* parent_ = nullptr;
};

// Runs `act`; each message box that comes up meanwhile is handed to `look`
// and then, if still open, closed with Escape's answer. Returns how many came.
inline int lookAtEachBox(const std::function<void()>& act, const std::function<void(QMessageBox&)>& look) {
  int seen = 0;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    poll.stop();
    ++seen;
    look(*box);
    if (QApplication::activeModalWidget() == box) box->reject();
    poll.start(5);
  });
  poll.start(5);
  act();
  QTest::qWait(50);
  return seen;
}

}  // namespace qt_testing
