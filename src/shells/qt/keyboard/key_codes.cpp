/*
 * Reads a Qt key event in two independent ways: typedCharacter() goes by the text the event
 * carries, windowsKeyCode() by its key and the keypad modifier. The latter computes digits,
 * letters and function keys from their ranges, then tries the keypad signs, and leaves the rest to
 * the table.
 */
#include "shells/qt/keyboard/key_codes.h"

#include <array>
#include <utility>

namespace ui::qt {

namespace {

// Keys whose Windows codes differ from their Qt values.
constexpr std::array<std::pair<int, int>, 30> kSpecialKeys = {{
    {Qt::Key_Backspace, 8},    {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},       {Qt::Key_Shift, 16},    {Qt::Key_Control, 17},   {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},       {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},      {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},       {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},        {Qt::Key_Up, 38},       {Qt::Key_Right, 39},     {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45},      {Qt::Key_Delete, 46},   {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},      {Qt::Key_Minus, 189},   {Qt::Key_Period, 190},   {Qt::Key_Slash, 191},
    {Qt::Key_Apostrophe, 222}, {Qt::Key_AltGr, 18},
}};

}  // namespace

std::optional<char16_t> typedCharacter(const QKeyEvent& event) {
  // Tested first, so that Backspace or Enter held with Control types nothing either.
  if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return std::nullopt;
  if (event.key() == Qt::Key_Backspace) return kBackspaceCharacter;
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return kEnterCharacter;
  const QString text = event.text();
  if (text.size() != 1) return std::nullopt;
  const QChar c = text.at(0);
  // Control characters, Delete (0x7F) and halves of surrogate pairs are not text for a box that
  // takes one UTF-16 unit.
  if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.isSurrogate()) return std::nullopt;
  return c.unicode();
}

int windowsKeyCode(const QKeyEvent& event) {
  const int key = event.key();
  const bool keypad = event.modifiers() & Qt::KeypadModifier;
  // Keypad 7 gives 96 + 7 = 103, while the 7 of the main row gives its ASCII code, 55.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return keypad ? 96 + (key - Qt::Key_0) : key;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;  // Qt uses the upper-case ASCII codes too
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
  // The keypad signs must come before the table, which would give Minus the main keyboard's 189
  // instead of 109.
  if (keypad && key == Qt::Key_Minus) return 109;
  if (keypad && key == Qt::Key_Plus) return 107;
  if (keypad && key == Qt::Key_Period) return 110;
  if (keypad && key == Qt::Key_Slash) return 111;
  for (const auto& [qtKey, code] : kSpecialKeys)
    if (key == qtKey) return code;
  return 0;
}

}  // namespace ui::qt
