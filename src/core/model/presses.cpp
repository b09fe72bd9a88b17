#include "core/model/presses.h"

namespace ui {

bool PressRun::press(std::uint64_t ms, bool secondOfDouble) {
  // A clock that went back (another source of events) starts a new run, and
  // presses without a moment (0) are each a press of their own.
  const bool inRun = pressed_ && ms != 0 && ms >= last_ && ms - last_ < interval_;
  pressed_ = true;
  last_ = ms;
  lastCounted_ = !inRun && !secondOfDouble;
  return lastCounted_;
}

bool PressRun::release() {
  const bool counted = pressed_ && lastCounted_;
  lastCounted_ = false;  // one release per press
  return counted;
}

bool KeyRepeats::repeat(const Key& key) {
  if (key.release) {
    lastUpKey_ = key.code;
    lastUpMs_ = key.ms;
    return key.flaggedRepeat;
  }
  return key.flaggedRepeat || (key.ms != 0 && key.code == lastUpKey_ && key.ms == lastUpMs_);
}

}  // namespace ui
