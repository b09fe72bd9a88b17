#pragma once
// Everything a screen needs from the world outside: message boxes, sound and
// leaving.

#include <functional>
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
  // Shows a modal message box and calls answered, exactly once, with the
  // button pressed: at once, before returning (a toolkit with its own modal
  // loop), or later, after the event that asked is over (a box that waits in
  // the page), or never when the run ends first. What the program does with
  // a late answer is made safe by the navigation (see Navigation::answerTo).
  virtual void ask(const Message& message, std::function<void(Answer)> answered) = 0;
  // Starts playing one of the program's sounds, by name ("si1" to "si4",
  // "no": the shell knows where each is kept), and returns at once; a new
  // sound stops the one playing. A sound that cannot be found or played, or
  // a missing audio device, is silently ignored.
  virtual void play(const std::string& sound) = 0;
  // Ends the program at once.
  virtual void quit() = 0;
};

}  // namespace ui
