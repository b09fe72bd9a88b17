#pragma once
// The page's side of the navigator: it numbers each screen as it opens, so the
// page knows a new page from the same one changed, and keeps nothing else.

#include <map>

#include "core/model/screen_host.h"

namespace ui::web {

class WebHost : public ScreenHost {
 public:
  void opened(Screen& screen) override { serials_[&screen] = ++opened_; }
  void closing(Screen& screen) override { serials_.erase(&screen); }
  void refresh(Screen&) override {}

  // The number the screen got when it opened; 0 when it is not open.
  unsigned serialOf(const Screen& screen) const {
    auto it = serials_.find(&screen);
    return it == serials_.end() ? 0 : it->second;
  }

 private:
  std::map<const Screen*, unsigned> serials_;
  unsigned opened_ = 0;
};

}  // namespace ui::web
