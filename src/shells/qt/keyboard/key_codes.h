#pragma once
// Keys as the screens see them: the character a key press puts into a text
// box, and the Windows-style code of a released key.

#include <QKeyEvent>
#include <optional>

namespace ui::qt {

inline constexpr char16_t kBackspaceCharacter = 8;
inline constexpr char16_t kEnterCharacter = 13;

// The one character a key press types (Backspace gives 8, Enter 13), or
// nothing for keys that type nothing or run a shortcut (paste among them).
std::optional<char16_t> typedCharacter(const QKeyEvent& event);

// The Windows virtual-key code of a key: Enter 13, letters their upper-case
// ASCII, digits their ASCII, keypad digits 96-105; 0 for keys without one.
int windowsKeyCode(const QKeyEvent& event);

}  // namespace ui::qt
