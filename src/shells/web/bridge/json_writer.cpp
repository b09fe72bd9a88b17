/*
 * Builds JSON text by appending to one string, with two flags deciding where commas go: first_
 * before a container's first entry, afterKey_ between a key and its value. Nothing checks the
 * nesting, so callers must pair each begin with its end and give a key before each value in an
 * object.
 */
#include "shells/web/bridge/json_writer.h"

#include <cmath>
#include <cstdio>

namespace ui::web {

void JsonWriter::separate() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!first_) out_ += ',';
  first_ = false;
}

JsonWriter& JsonWriter::beginObject() {
  separate();
  out_ += '{';
  first_ = true;
  return *this;
}

JsonWriter& JsonWriter::endObject() {
  out_ += '}';
  // The closed container is itself an entry, so what follows needs a comma: [[],1] would otherwise
  // come out as [[]1].
  first_ = false;
  return *this;
}

JsonWriter& JsonWriter::beginArray() {
  separate();
  out_ += '[';
  first_ = true;
  return *this;
}

JsonWriter& JsonWriter::endArray() {
  out_ += ']';
  first_ = false;
  return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
  // The name is written as a string value, which brings its comma and escapes; afterKey_ is set
  // only afterwards, for the value to come.
  value(name);
  out_ += ':';
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
  separate();
  out_ += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out_ += "\\\"";
        break;
      case '\\':
        out_ += "\\\\";
        break;
      case '\n':
        out_ += "\\n";
        break;
      case '\r':
        out_ += "\\r";
        break;
      case '\t':
        out_ += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          // The escape takes six characters and the closing zero, which fit in eight.
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out_ += escaped;
        } else {
          out_ += c;  // UTF-8 passes through as it is
        }
    }
  }
  out_ += '"';
  return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
  separate();
  out_ += flag ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::value(int number) {
  separate();
  out_ += std::to_string(number);
  return *this;
}

JsonWriter& JsonWriter::value(unsigned number) {
  separate();
  out_ += std::to_string(number);
  return *this;
}

JsonWriter& JsonWriter::value(double number) {
  // JSON has no infinity or NaN. This comes before separate(), since null() calls it itself and a
  // second call would add a stray comma.
  if (!std::isfinite(number)) return null();
  separate();
  char text[32];
  // Seventeen significant digits bring a double back exactly when read; the longest result has 24
  // characters.
  std::snprintf(text, sizeof text, "%.17g", number);
  out_ += text;
  return *this;
}

JsonWriter& JsonWriter::null() {
  separate();
  out_ += "null";
  return *this;
}

}  // namespace ui::web
