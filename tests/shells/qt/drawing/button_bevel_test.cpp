// A bevel copied together from its narrow strip is, pixel for pixel, the one
// the style draws at the button's full width, for every state and face; and
// fitting a caption gives the same font the second time, from what was kept.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include "shells/qt/drawing/button_bevel.h"
#include "shells/qt/widgets/wrapped_text.h"

namespace {

constexpr QMargins kFaceInside(2, 3, 3, 2);

// The style's own bevel at the full size, with the face filled as buttons do.
QImage styleBevel(const QWidget& button, const QStyleOptionButton& option, const QColor& face) {
  QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  button.style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, &button);
  if (face.isValid())
    painter.fillRect(option.rect.marginsRemoved(kFaceInside),
                     option.state.testFlag(QStyle::State_Sunken) ? face.darker(115) : face);
  return image;
}

struct BevelCase {
  QSize size;
  QStyle::State extra;
  QColor face;
};

TEST(ButtonBevel, IsTheStylesOwnAtEverySizeStateAndFace) {
  QPushButton button;
  const BevelCase cases[] = {
      {{300, 100}, {}, {}},
      {{300, 100}, QStyle::State_HasFocus, {}},
      {{300, 100}, QStyle::State_Sunken, {}},
      {{300, 100}, QStyle::State_MouseOver, {}},
      {{1200, 40}, {}, QColor(0, 0, 255)},
      {{120, 400}, QStyle::State_Sunken, QColor(255, 0, 0)},
      {{18, 18}, {}, {}},  // hardly wider than the two ends
      {{7, 30}, {}, {}},   // narrower than the two ends
  };
  for (const BevelCase& c : cases) {
    button.resize(c.size);
    QStyleOptionButton option;
    option.initFrom(&button);
    option.state |= c.extra;
    const QImage copied = ui::qt::buttonBevel(button, option, c.face);
    EXPECT_EQ(copied.size(), c.size);
    EXPECT_EQ(copied, styleBevel(button, option, c.face))
        << c.size.width() << "x" << c.size.height() << " state " << int(c.extra);
  }
}

TEST(ButtonBevel, KeepsOneStripPerHeightAndLookNotPerWidth) {
  QPushButton button;
  QStyleOptionButton option;
  button.resize(200, 77);
  option.initFrom(&button);
  ui::qt::buttonBevel(button, option, QColor(1, 2, 3));
  const ui::qt::BevelStripsKept first = ui::qt::bevelStripsKept();
  for (const int width : {50, 400, 1000}) {
    option.rect.setWidth(width);
    ui::qt::buttonBevel(button, option, QColor(1, 2, 3));
  }
  EXPECT_EQ(ui::qt::bevelStripsKept().count, first.count);
  option.state |= QStyle::State_Sunken;
  ui::qt::buttonBevel(button, option, QColor(1, 2, 3));
  EXPECT_EQ(ui::qt::bevelStripsKept().count, first.count + 1);
  EXPECT_LE(ui::qt::bevelStripsKept().bytes, 256 * 1024);
}

TEST(FittedCaption, IsTheSameFromWhatWasKeptAsWhenFirstMeasured) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(60);
  const struct {
    QString text;
    QSize area;
  } cases[] = {{QStringLiteral("Dall'abaco al numero in cifre"), {200, 80}},
               {QStringLiteral("Dall'abaco al numero in cifre"), {400, 200}},
               {QStringLiteral("avanti"), {50, 20}},
               {QStringLiteral("avanti"), {500, 200}}};
  for (const auto& c : cases) {
    const QFont first = ui::qt::fitWrapped(font, c.text, c.area);
    const QFont again = ui::qt::fitWrapped(font, c.text, c.area);
    EXPECT_EQ(again.pixelSize(), first.pixelSize()) << c.text.toStdString();
    const QRect box =
        QFontMetrics(again).boundingRect(QRect(QPoint(0, 0), c.area), ui::qt::kWrapFlags, c.text);
    EXPECT_LE(box.width(), c.area.width()) << c.text.toStdString();
    EXPECT_LE(box.height(), c.area.height()) << c.text.toStdString();
  }
  // A smaller area never gets a larger font than a larger one.
  EXPECT_LE(ui::qt::fitWrapped(font, cases[0].text, cases[0].area).pixelSize(),
            ui::qt::fitWrapped(font, cases[1].text, cases[1].area).pixelSize());
}

}  // namespace
