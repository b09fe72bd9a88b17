/*
 * Bold is set before the application font is measured, because that measured pixel size feeds the
 * core's size calculation.
 */
#include "shells/qt/drawing/display_font.h"

#include <QApplication>
#include <QFontInfo>

namespace ui::qt {

QFont displayFont(const QSize& display, const DisplayText& text) {
  QFont font = QApplication::font();
  font.setBold(text.bold);
  font.setPixelSize(displayTextPixels(display.width(), display.height(), QFontInfo(font).pixelSize(), text));
  return font;
}

}  // namespace ui::qt
