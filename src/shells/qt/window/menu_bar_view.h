#pragma once
// A screen's menu bar in Qt: top-level commands sit in the bar itself, lists
// drop down with check marks. Captions are kept exactly, blanks included,
// except the trailing blanks of list items, which a list would only elide.

#include <QMenuBar>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/model/menu.h"

namespace ui::qt {

// A caption as a list shows it: without the trailing blanks that space the
// bar's commands apart, which a list would only cut short with an ellipsis.
QString listCaption(QString caption);

class MenuBarView {
 public:
  using Trigger = std::function<void(const std::string& name)>;

  // The bar's text is sized for a page of this size from the start.
  MenuBarView(QMenuBar& bar, const std::vector<MenuItem>& items, const QSize& page, Trigger trigger);
  // Captions, check marks, enabled and visible states from the model.
  void sync(const std::vector<MenuItem>& items);
  QAction* action(const std::string& name) const;
  // Sizes the bar's text and its lists' for a page of this size.
  void fitToPage(const QSize& page);

 private:
  void build(QWidget& container, const std::vector<MenuItem>& items);
  void syncItems(const std::vector<MenuItem>& items, bool inList);

  QMenuBar& bar_;
  Trigger trigger_;
  std::map<std::string, QAction*> actions_;
};

}  // namespace ui::qt
