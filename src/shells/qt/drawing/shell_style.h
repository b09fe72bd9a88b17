#pragma once
// The program's style: Fusion, which paints buttons and options in the colours
// the screens give them, with a menu-bar overflow icon of its own. Fusion's
// icon is a picture file whose loading probes every image-format plugin, and
// every menu bar asks for it when it is built. A lone Alt leaves the menu
// bar alone: a child's stray Alt must never take the keys. List items are
// measured with room for the check column Fusion draws, which grows with the
// text while Fusion measures a fixed one: large text came out cut short. A
// message box's icon grows with the box's text, which grows with the display,
// and is drawn at its size rather than enlarged from a small picture.

#include <QProxyStyle>

namespace ui::qt {

class ShellStyle : public QProxyStyle {
  Q_OBJECT
 public:
  explicit ShellStyle(QStyle* base);

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget = nullptr) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace ui::qt
