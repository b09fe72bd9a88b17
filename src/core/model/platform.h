#pragma once
// Everything a screen needs from the world outside: message boxes, sound,
// where the program lives, and leaving.

#include <string>

namespace ui {

enum class MessageIcon { Information, Question };
enum class MessageButtons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

struct Message {
  std::string text;
  std::string title;
  MessageIcon icon = MessageIcon::Information;
  MessageButtons buttons = MessageButtons::Ok;
};

class Platform {
 public:
  virtual ~Platform() = default;
  // Shows a modal message box and returns the button pressed.
  virtual Answer ask(const Message& message) = 0;
  // Starts playing a WAV file and returns at once; a new sound stops the one
  // playing. A missing file or a missing audio device is silently ignored.
  virtual void play(const std::string& path) = 0;
  // The folder the program was started from, without a trailing separator.
  virtual std::string programFolder() const = 0;
  // Ends the program at once.
  virtual void quit() = 0;
};

}  // namespace ui
