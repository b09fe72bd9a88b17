#include "shells/web/bridge/web_platform.h"

#include <emscripten.h>

#include "shells/web/bridge/json_writer.h"

namespace ui::web {

namespace {

// Interim: the core still waits for the answer, so the page asks with the
// browser's own blocking boxes until questions are answered in two steps.
EM_JS(int, pageAskNow, (const char* json), { return Module.page.askNow(UTF8ToString(json)); });
EM_JS(void, pagePlay, (const char* name), { Module.page.play(UTF8ToString(name)); });
EM_JS(void, pageQuit, (), { Module.page.quit(); });

std::string soundName(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".wav") == 0) name.resize(name.size() - 4);
  return name;
}

}  // namespace

Answer WebPlatform::ask(const Message& message) {
  JsonWriter json;
  json.beginObject();
  json.key("text").value(message.text).key("title").value(message.title);
  json.key("question").value(message.icon == MessageIcon::Question);
  json.key("yesNo").value(message.buttons == MessageButtons::YesNo);
  json.endObject();
  const bool yes = pageAskNow(json.text().c_str()) != 0;
  if (message.buttons == MessageButtons::Ok) return Answer::Ok;
  return yes ? Answer::Yes : Answer::No;
}

void WebPlatform::play(const std::string& path) { pagePlay(soundName(path).c_str()); }

void WebPlatform::quit() { pageQuit(); }

}  // namespace ui::web
