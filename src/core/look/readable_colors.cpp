/*
 * Turns colours into luminances and luminances into a contrast ratio, then lets that ratio choose
 * between black, white and no colour.
 */
#include "core/look/readable_colors.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;
constexpr double kReadableContrast = 3.0;

double relativeLuminance(Color color) {
  const auto channel = [color](int shift) {
    const double c = static_cast<double>((color >> shift) & 0xFF) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0);
}

}  // namespace

double contrastRatio(Color a, Color b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  // The lighter colour goes on top, so the order of the arguments doesn't matter; black on white
  // gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::optional<Color> outlineFor(Color text, Color background) {
  if (contrastRatio(text, background) >= kReadableContrast) return std::nullopt;
  // The outline has to contrast with the text, not with the background: yellow 0xFFFF00 on white
  // has a ratio of about 1.07 and gets black.
  return contrastRatio(text, kWhite) >= contrastRatio(text, kBlack) ? kWhite : kBlack;
}

Color captionOn(Color face) {
  // On pure red, white gives about 4.0 and black about 5.25, so black wins.
  return contrastRatio(kWhite, face) > contrastRatio(kBlack, face) ? kWhite : kBlack;
}

std::optional<Color> captionOutline(const Control& control, Color screen, Color windowText) {
  if (control.kind != Kind::Label && control.kind != Kind::Option) return std::nullopt;
  return outlineFor(control.foreColor.value_or(windowText), control.backColor.value_or(screen));
}

std::optional<Color> buttonCaption(const Control& control) {
  if (control.foreColor) return control.foreColor;
  if (control.backColor) return captionOn(*control.backColor);
  return std::nullopt;
}

}  // namespace ui
