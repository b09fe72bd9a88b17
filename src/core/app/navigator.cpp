/*
 * Owns the open screens and puts off destroying them while an event or opening is still running.
 * depth_ counts those that are nested; above zero, close() and quit() merely queue screens in
 * closing_. The outermost show(), dispatch() or answer() then empties the queue and refreshes what
 * is left.
 */
#include "core/app/navigator.h"

#include <algorithm>

namespace quorina {

namespace {

// Counts an event (or a screen opening) as running while it lives, so that
// closings wait until the outermost one is over.
class Running {
 public:
  explicit Running(int& depth) : depth_(depth) { ++depth_; }
  ~Running() { --depth_; }
  // A copy would lower the depth twice and let closings run too early.
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

 private:
  int& depth_;
};

}  // namespace

// The body runs before open_ is destroyed, so the host hears of screens that still exist. A host
// that is set must therefore outlive the navigator.
Navigator::~Navigator() {
  for (auto& screen : open_)
    if (host_) host_->closing(*screen);
}

bool Navigator::show(const std::string& name) {
  auto entry = catalog_.find(name);
  if (ended_ || !context_ || entry == catalog_.end()) return false;
  {
    Running running(depth_);
    open_.push_back(entry->second(*context_));
    // Refers to the screen itself, not to its slot: load() may show another screen and make open_
    // reallocate.
    ui::Screen& screen = *open_.back();
    serials_[&screen] = ++openings_;
    screen.beginEvent();
    screen.load();
    if (host_) host_->opened(screen);
    if (!ended_ && isOpen(&screen)) screen.activate();
  }
  if (depth_ == 0) settle();
  return true;
}

// A second request for the same screen is ignored. With no event running the screen is destroyed
// here, so the caller must not use it afterwards.
void Navigator::close(ui::Screen& screen) {
  if (!isOpen(&screen) || std::find(closing_.begin(), closing_.end(), &screen) != closing_.end()) return;
  closing_.push_back(&screen);
  if (depth_ == 0) closePending();
}

void Navigator::quit() {
  if (ended_) return;
  ended_ = true;
  // May queue a screen that close() already queued; closePending() skips the second entry because
  // the screen has left open_ by then.
  for (auto& screen : open_) closing_.push_back(screen.get());
  if (depth_ == 0) closePending();
  platform_.quit();
}

char16_t Navigator::dispatch(ui::Screen& screen, const ui::Event& event) {
  if (ended_ || !isOpen(&screen)) return 0;
  char16_t result = 0;
  {
    Running running(depth_);
    result = screen.handle(event);
  }
  if (depth_ == 0) settle();
  return result;
}

std::function<void(ui::Answer)> Navigator::answerTo(ui::Screen& asker,
                                                    std::function<void(ui::Answer)> answered) {
  const auto serial = serials_.find(&asker);
  if (serial == serials_.end()) return [](ui::Answer) {};
  return [this, alive = std::weak_ptr<const bool>(alive_), serial = serial->second,
          answered = std::move(answered)](ui::Answer button) {
    // Tested before anything of the navigator is touched, since "this" may no longer exist.
    if (alive.expired()) return;
    answer(serial, [&] { answered(button); });
  };
}

void Navigator::answer(std::uint64_t serial, const std::function<void()>& work) {
  const auto asker = std::find_if(serials_.begin(), serials_.end(),
                                  [&](const auto& entry) { return entry.second == serial; });
  if (ended_ || asker == serials_.end()) return;
  ui::Screen& screen = *asker->first;
  // Asked to close during the event that asked: the answer comes too late.
  if (std::find(closing_.begin(), closing_.end(), &screen) != closing_.end()) return;
  if (depth_ > 0) {
    work();  // inside the event that asked (or another one): part of it
    return;
  }
  {
    Running running(depth_);
    screen.runEvent(work);
  }
  settle();
}

ui::Screen* Navigator::current() const { return open_.empty() ? nullptr : open_.back().get(); }

std::vector<ui::Screen*> Navigator::openScreens() const {
  std::vector<ui::Screen*> screens;
  for (const auto& screen : open_) screens.push_back(screen.get());
  return screens;
}

bool Navigator::isOpen(const ui::Screen* screen) const {
  return std::any_of(open_.begin(), open_.end(), [&](const auto& s) { return s.get() == screen; });
}

void Navigator::settle() {
  closePending();
  refreshAll();
}

void Navigator::closePending() {
  // Taken out first, so that a close() made while the host is being told cannot disturb this loop.
  auto pending = std::move(closing_);
  closing_.clear();
  for (ui::Screen* screen : pending) {
    auto it = std::find_if(open_.begin(), open_.end(), [&](const auto& s) { return s.get() == screen; });
    if (it == open_.end()) continue;
    // Holds the screen until the host has been told, although isOpen() already denies it.
    std::unique_ptr<ui::Screen> owned = std::move(*it);
    open_.erase(it);
    serials_.erase(owned.get());
    if (host_) host_->closing(*owned);
  }
}

void Navigator::refreshAll() {
  if (!host_) return;
  for (auto& screen : open_) host_->refresh(*screen);
}

}  // namespace quorina
