/*
 * Hands questions, sounds and leaving to the page's script, and matches a later answer to its
 * question by a ticket number.
 */
#include "shells/web/bridge/web_platform.h"

#include <emscripten.h>

#include <utility>

#include "shells/web/bridge/json_writer.h"

namespace ui::web {

namespace {

EM_JS(void, pageAsk, (unsigned ticket, const char* json), { Module.page.ask(ticket, UTF8ToString(json)); });
EM_JS(void, pagePlay, (const char* name), { Module.page.play(UTF8ToString(name)); });
EM_JS(void, pageQuit, (), { Module.page.quit(); });

}  // namespace

void WebPlatform::ask(const Message& message, std::function<void(Answer)> answered) {
  const unsigned ticket = ++asked_;
  open_[ticket] = std::move(answered);
  JsonWriter json;
  json.beginObject();
  json.key("text").value(message.text).key("title").value(message.title);
  json.key("question").value(message.icon == MessageIcon::Question);
  json.key("yesNo").value(message.buttons == MessageButtons::YesNo);
  json.endObject();
  // UTF8ToString copies the text during the call, so the local writer may go when ask returns.
  pageAsk(ticket, json.text().c_str());
}

void WebPlatform::answer(unsigned ticket, Answer answer) {
  auto it = open_.find(ticket);
  if (it == open_.end()) return;
  // Taken out of the map before the call, so the callback may ask again and a second answer finds
  // nothing.
  std::function<void(Answer)> answered = std::move(it->second);
  open_.erase(it);
  if (answered) answered(answer);
}

void WebPlatform::play(const std::string& sound) { pagePlay(sound.c_str()); }

void WebPlatform::quit() { pageQuit(); }

}  // namespace ui::web
