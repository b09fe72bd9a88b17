#pragma once
// A small writer of JSON text: what the bridge hands the page is built with it.

#include <string>
#include <string_view>

namespace ui::web {

class JsonWriter {
 public:
  JsonWriter& beginObject();
  JsonWriter& endObject();
  JsonWriter& beginArray();
  JsonWriter& endArray();
  // The key of the next value, inside an object.
  JsonWriter& key(std::string_view name);
  JsonWriter& value(std::string_view text);
  JsonWriter& value(const char* text) { return value(std::string_view(text)); }
  JsonWriter& value(const std::string& text) { return value(std::string_view(text)); }
  JsonWriter& value(bool flag);
  JsonWriter& value(int number);
  JsonWriter& value(unsigned number);
  JsonWriter& value(double number);
  JsonWriter& null();

  const std::string& text() const { return out_; }

 private:
  void separate();

  std::string out_;
  bool first_ = true;  // nothing written yet at the current level
  bool afterKey_ = false;
};

}  // namespace ui::web
