#pragma once
// Opens and closes screens and runs their events, one at a time.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/frame/contesto.h"
#include "core/model/event.h"
#include "core/model/navigation.h"
#include "core/model/screen.h"
#include "core/model/screen_host.h"

namespace quorina {

using ScreenFactory = std::function<std::unique_ptr<ui::Screen>(Contesto&)>;
using ScreenCatalog = std::map<std::string, ScreenFactory>;

class Navigator : public ui::Navigation {
 public:
  Navigator(ScreenCatalog catalog, ui::Platform& platform)
      : catalog_(std::move(catalog)), platform_(platform) {}
  ~Navigator() override;

  // Must be called once before any screen is shown.
  void attach(Contesto& context) { context_ = &context; }
  void setHost(ui::ScreenHost* host) { host_ = host; }

  bool show(const std::string& screen) override;
  void close(ui::Screen& screen) override;
  void quit() override;
  std::function<void(ui::Answer)> answerTo(ui::Screen& asker,
                                           std::function<void(ui::Answer)> answered) override;

  // Runs one event on an open screen; screens asked to close during it close
  // afterwards, and every open screen is refreshed. Returns the character a
  // key press lets into the text box.
  char16_t dispatch(ui::Screen& screen, const ui::Event& event);

  bool ended() const { return ended_; }
  bool has(const std::string& screen) const { return catalog_.count(screen) != 0; }
  // The screen shown last (the one in front), or null when none is open.
  ui::Screen* current() const;
  std::vector<ui::Screen*> openScreens() const;
  bool isOpen(const ui::Screen* screen) const;

 private:
  // Runs an answer for the screen opened as the given serial, if it is still open.
  void answer(std::uint64_t serial, const std::function<void()>& work);
  // Once the outermost event is over: close what asked to close, redraw the rest.
  void settle();
  void closePending();
  void refreshAll();

  ScreenCatalog catalog_;
  ui::Platform& platform_;
  Contesto* context_ = nullptr;
  ui::ScreenHost* host_ = nullptr;
  std::vector<std::unique_ptr<ui::Screen>> open_;
  // Each opening's own number, so that an answer for a closed screen is never
  // taken for a new screen that happens to lie at the same address.
  std::map<ui::Screen*, std::uint64_t> serials_;
  std::uint64_t openings_ = 0;
  std::vector<ui::Screen*> closing_;
  int depth_ = 0;  // how many events are running (shows nest inside events)
  bool ended_ = false;
  // Answers outstanding when the navigator goes find it gone through this.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace quorina
