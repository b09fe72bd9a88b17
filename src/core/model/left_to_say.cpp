#include "core/model/left_to_say.h"

#include "core/model/accessibility.h"

namespace ui {

namespace {

bool endsSentence(char c) { return c == '.' || c == '!' || c == '?'; }

}  // namespace

std::string leftToSay(const std::string& announcement, const std::vector<std::string>& heard) {
  std::string left = announcement;
  for (const std::string& said : heard) {
    if (simplified(said).empty()) continue;
    std::size_t at = 0;
    while ((at = left.find(said, at)) != std::string::npos) {
      std::size_t end = at + said.size();
      // Whole sentences only: a name is a sentence without its full stop.
      if (!endsSentence(said.back()) && end < left.size() && left[end] == '.') ++end;
      const bool starts = at == 0 || (at >= 2 && left[at - 1] == ' ' && endsSentence(left[at - 2]));
      const bool ends = endsSentence(left[end - 1]) && (end == left.size() || left[end] == ' ');
      if (starts && ends)
        left.erase(at, end - at + (end < left.size() ? 1 : 0));  // with the blank after it
      else
        at = end;
    }
  }
  return simplified(left);
}

}  // namespace ui
