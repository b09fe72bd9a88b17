/*
 * Works out the words and roles a screen reader gets from the data of controls, menus and windows.
 * A name is looked for in a fixed order, from what the screen sets down to what the control is,
 * and the first one found wins. For a control the child can act on, a name without letters is then
 * put into words. The texts are computed from the arguments and the constant tables alone, so the
 * same input gives the same text.
 */
#include "core/model/accessibility.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ui {

namespace {

struct Words {
  std::string_view of;
  std::string_view said;
};

// The signs on the buttons, as a child says them: a screen reader may skip a
// sign, or say it in words that mean nothing to a child of six.
constexpr std::array<Words, 6> kSignWords = {{
    {">", "maggiore"},
    {"<", "minore"},
    {"=", "uguale"},
    {"+", "più"},
    {"-", "meno"},
    {"?", "punto di domanda"},
}};

// The order here is the order pictureNames returns. An asset missing from the table still gets a
// description, made by pictureDescription from its own name.
constexpr std::array<Words, 8> kPictures = {{
    {"bambino", "viso di bambino"},
    {"faccia_ride", "faccina che ride"},
    {"faccia_triste", "faccina triste"},
    {"faccia_sorride", "faccina che sorride"},
    {"freccia_avanti", "freccia avanti"},
    {"spunta_rossa", "segno di spunta rosso"},
    {"cestino_verde", "cestino verde"},
    {"lampada", "lampadina"},
}};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The program's texts are Italian: every character beyond ASCII in them is a
// letter (à, è, ù), so a byte of one counts as a letter.
bool hasLetter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // char may be signed, and then a byte such as 0xC3 is negative and would fail the test against
    // 0x80.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
  });
}

// A control the child can act on.
bool reachable(const Control& c) {
  return c.kind == Kind::Button || c.kind == Kind::Option || c.kind == Kind::TextBox ||
         (c.kind == Kind::Label && c.focusable);
}

// A name of signs and digits alone in words: the signs by their names, a bare
// number as "numero 4".
std::string inWords(const std::string& name) {
  // One letter is enough to leave the whole name alone: "x + 1" stays as it is.
  if (name.empty() || hasLetter(name)) return name;
  std::string spoken;
  std::size_t at = 0;
  while (at < name.size()) {
    // With no blank left, find gives npos, which min cuts to the end of the name; at then becomes
    // size + 1 and the loop stops.
    const std::size_t end = std::min(name.find(' ', at), name.size());
    if (end > at) {
      const std::string_view part(name.data() + at, end - at);
      const auto sign =
          std::find_if(kSignWords.begin(), kSignWords.end(), [part](const Words& s) { return part == s.of; });
      if (!spoken.empty()) spoken += ' ';
      spoken += sign == kSignWords.end() ? part : sign->said;
    }
    at = end + 1;
  }
  // "3 + 4" has become "3 più 4", which now has letters and stands by itself; "12" has gained none
  // and becomes "numero 12".
  return hasLetter(spoken) ? spoken : "numero " + spoken;
}

std::string ownName(const Control& control) {
  if (std::string own = trimmed(control.accessibleName); !own.empty()) return own;
  if (control.kind != Kind::TextBox)
    if (std::string caption = trimmed(control.caption); !caption.empty()) return caption;
  if (!control.picture.empty()) return pictureDescription(control.picture);
  switch (control.kind) {
    case Kind::TextBox:
      return "risposta";
    case Kind::Shape:
      return control.shape == ShapeKind::Circle ? "cerchio" : "rettangolo";
    case Kind::Line:
      return "linea";
    default:
      return {};
  }
}

// For a control the child can reach that shows neither text nor picture: what
// it is there for.
std::string kindName(const Control& control) {
  if (!reachable(control)) return {};
  switch (control.kind) {
    case Kind::Button:
      return "pulsante";
    case Kind::Option:
      return "scelta";
    default:
      return control.draggable ? "pezzo da spostare" : "casella";
  }
}

}  // namespace

std::string trimmed(const std::string& text) {
  const auto first = std::find_if_not(text.begin(), text.end(), isBlank);
  // base() turns the reverse iterator into one just past the last character that isn't blank. In a
  // text of blanks alone, first is the end and last the beginning, so the test below gives an
  // empty string.
  const auto last = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
  return first < last ? std::string(first, last) : std::string();
}

std::string simplified(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  bool blank = false;
  for (const char c : text) {
    if (isBlank(c)) {
      // The blank is only remembered here and written before the next character that isn't one.
      // Leading blanks go because out is still empty, trailing ones because nothing follows: " a
      // b " gives "a b".
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

AccessibleRole accessibleRole(const Control& control) {
  switch (control.kind) {
    case Kind::Label:
      return control.focusable ? AccessibleRole::Button : AccessibleRole::Text;
    case Kind::Button:
      return control.decorative ? AccessibleRole::Graphic : AccessibleRole::Button;
    case Kind::Option:
      return AccessibleRole::RadioButton;
    case Kind::TextBox:
      return AccessibleRole::Entry;
    case Kind::Frame:
      return AccessibleRole::Group;
    case Kind::Picture:
      return control.focusable ? AccessibleRole::Button : AccessibleRole::Graphic;
    case Kind::Shape:
    case Kind::Line:
      return AccessibleRole::Graphic;
  }
  // Reached only by a value outside the enumerators, since each kind returns above.
  return AccessibleRole::Text;
}

std::string accessibleName(const Control& control, const std::string& previous) {
  const std::string name = ownName(control);
  if (!reachable(control)) return name;
  if (!name.empty()) return inWords(name);
  // previous is returned as it was given, without a pass through inWords. An empty button with no
  // previous name gives "pulsante".
  return previous.empty() ? kindName(control) : previous;
}

std::string accessibleDescription(const Control& control) { return trimmed(control.accessibleDescription); }

std::string pictureDescription(const std::string& asset) {
  for (const Words& picture : kPictures)
    if (asset == picture.of) return std::string(picture.said);
  std::string words = asset;
  std::replace(words.begin(), words.end(), '_', ' ');
  return words;
}

std::vector<std::string> pictureNames() {
  std::vector<std::string> names;
  for (const Words& picture : kPictures) names.emplace_back(picture.of);
  return names;
}

std::string spokenWindowName(const ScreenProperties& properties) {
  if (std::string spoken = trimmed(properties.spokenName); !spoken.empty()) return spoken;
  if (std::string title = trimmed(properties.title); !title.empty()) return title;
  return "Quorina";
}

std::string commandsListSentence(const std::vector<MenuItem>& menu) {
  std::string commands;
  for (const MenuItem& item : menu) {
    // A drop-down list counts by its own caption; the items inside it are not looked into.
    if (!item.visible || !item.enabled) continue;
    const std::string caption = simplified(item.caption);
    if (caption.empty()) continue;
    commands += (commands.empty() ? "" : ", ") + caption;
  }
  if (commands.empty()) return {};
  return "Comandi: " + commands + ". Scegli con le frecce e premi Invio.";
}

bool exposedToAssistiveTechnology(const Screen& screen, const Control& control) {
  return screen.shown(control);
}

}  // namespace ui
