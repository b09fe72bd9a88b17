#pragma once
// One press of a child's hand is one press, whatever the toolkit makes of it.
// Both rules read only the moments and flags the window system gives, so every
// shell feeds them its own events and drops what they refuse.

#include <cstdint>

namespace ui {

// Mouse presses: the first press of a run of clicks is the press; every press
// that comes within the double-click interval of the one before it (the second
// click of a double click, the third of a triple click, however long the run)
// is no new press, on whatever it lands: a page the first press opened, the
// menu bar, a message box. A release counts only when its press did.
class PressRun {
 public:
  explicit PressRun(std::uint64_t doubleClickMs) : interval_(doubleClickMs) {}

  void setInterval(std::uint64_t doubleClickMs) { interval_ = doubleClickMs; }

  // A press at `ms` (the window system's clock, 0 when unknown); whether it is
  // a new press.
  // `secondOfDouble` marks a press the toolkit already calls a double click's.
  bool press(std::uint64_t ms, bool secondOfDouble = false);
  // A release; whether the press it ends counted.
  bool release();

 private:
  std::uint64_t interval_;
  bool pressed_ = false;  // a press was seen
  std::uint64_t last_ = 0;
  bool lastCounted_ = false;
};

// Key strokes: a held key's repeats are no new strokes. A toolkit marks a
// repeat only when the release and the press the key's repeat sends arrive
// together; when the press is late, both look like a new stroke. They still
// share the moment the window system gave them, which no hand can: a press at
// the very moment its key went up is a repeat. Feed every press and release,
// in order.
class KeyRepeats {
 public:
  struct Key {
    int code = 0;
    std::uint64_t ms = 0;  // 0: no moment known
    bool flaggedRepeat = false;
    bool release = false;
  };
  // Whether `key` is a repeat; a release is remembered for the next press.
  bool repeat(const Key& key);

 private:
  int lastUpKey_ = 0;
  std::uint64_t lastUpMs_ = 0;
};

}  // namespace ui
