#pragma once
// How a screen asks for another screen, or for its own closing.

#include <functional>
#include <string>

#include "core/model/platform.h"

namespace ui {

class Screen;

class Navigation {
 public:
  virtual ~Navigation() = default;
  // Creates the named screen afresh and shows it; it loads and becomes active.
  // Returns false when there is no such screen (nothing happens then).
  virtual bool show(const std::string& screen) = 0;
  // Closes the screen once the event being handled is over.
  virtual void close(Screen& screen) = 0;
  // Ends the run: every screen closes, no further event runs, the program quits.
  virtual void quit() = 0;
  // Wraps what a screen does with the answer to a message box it asks, for
  // the platform to call. An answer given at once runs inside the event that
  // asked; a later one runs as an event of its own on that screen (closings
  // wait until it ends, windows are refreshed after it). It is dropped when
  // the screen has closed or the run has ended meanwhile.
  virtual std::function<void(Answer)> answerTo(Screen& asker, std::function<void(Answer)> answered) = 0;
};

}  // namespace ui
