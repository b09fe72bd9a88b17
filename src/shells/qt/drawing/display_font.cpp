#include "shells/qt/drawing/display_font.h"

#include <QApplication>
#include <QFontInfo>

namespace ui::qt {

QFont displayFont(int displayHeight, const DisplayText& text) {
  QFont font = QApplication::font();
  font.setBold(text.bold);
  font.setPixelSize(displayTextPixels(displayHeight, QFontInfo(font).pixelSize(), text));
  return font;
}

}  // namespace ui::qt
