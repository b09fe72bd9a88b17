#include "shells/qt/drawing/display_font.h"

#include <QApplication>
#include <QFontInfo>
#include <algorithm>
#include <cmath>

namespace ui::qt {

QFont displayFont(int displayHeight, const DisplayText& text) {
  QFont font = QApplication::font();
  font.setBold(text.bold);
  const int smallest = static_cast<int>(std::lround(QFontInfo(font).pixelSize() * text.smallestTimesDesktop));
  font.setPixelSize(std::max(smallest, displayHeight / text.linesPerDisplay));
  return font;
}

}  // namespace ui::qt
