/*
 * Works out from a screen's control table which rows Tab stops on, in what order, and the name and
 * role a screen reader gets for a control. tabStops filters the rows with takesFocus, drops those
 * hidden under another stop, and sorts the rest by reading order and then by tab index.
 * accessibleName takes the first text it finds and, for controls the user can act on, turns bare
 * signs and digits into Italian words. Nothing is kept between calls: each answer is computed
 * afresh from the model passed in.
 */
#include "shells/web/bridge/interim_rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>

#include "core/model/reading_order.h"

namespace ui::web::interim {

namespace {

// A control in a frame is placed relative to it, so the frame's corner is added: left 10 in a
// frame at 100 gives 110. Only one level is resolved, and a parent that is not found or is no
// frame leaves the place as it is.
Rect placeOf(const Screen& screen, const Control& c) {
  Rect place = c.at;
  if (c.parent.empty()) return place;
  if (const Control* frame = screen.find(ControlId{c.parent, -1}); frame && frame->kind == Kind::Frame) {
    place.left += frame->at.left;
    place.top += frame->at.top;
  }
  return place;
}

// Shared edges count as inside, so two equal rectangles contain each other; tabStops needs the
// rank to tell which one is covered.
bool contains(const Rect& outer, const Rect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top &&
         inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

// Stacking rank: the lower layer (labels, shapes, lines, pictures) under the
// rest, a later row over an earlier one within a layer.
std::size_t rank(const Screen& screen, std::size_t row) {
  // Adding the table's size lifts the upper layer over the whole lower one: among 10 rows, a label
  // in row 7 ranks 7 and a button in row 2 ranks 12.
  return (screen.controls()[row].lightweight() ? 0 : screen.controls().size()) + row;
}

struct SignWord {
  const char* sign;
  const char* word;
};

constexpr std::array<SignWord, 6> kSignWords = {{
    {">", "maggiore"},
    {"<", "minore"},
    {"=", "uguale"},
    {"+", "più"},
    {"-", "meno"},
    {"?", "punto di domanda"},
}};

struct PictureWords {
  const char* asset;
  const char* text;
};

constexpr std::array<PictureWords, 8> kPictureWords = {{
    {"bambino", "viso di bambino"},
    {"faccia_ride", "faccina che ride"},
    {"faccia_triste", "faccina triste"},
    {"faccia_sorride", "faccina che sorride"},
    {"freccia_avanti", "freccia avanti"},
    {"spunta_rossa", "segno di spunta rosso"},
    {"cestino_verde", "cestino verde"},
    {"lampada", "lampadina"},
}};

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  // A character that is not blank is known to exist here, so the search from the end cannot fail.
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Letters of the Italian texts: ASCII letters, or any byte of a multi-byte
// UTF-8 character (accented letters).
bool hasLetter(const std::string& text) {
  // The cast matters: isalpha is undefined for the negative values a plain char can hold.
  return std::any_of(text.begin(), text.end(), [](char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
  });
}

std::string describePicture(const std::string& asset) {
  for (const auto& p : kPictureWords)
    if (asset == p.asset) return p.text;
  // A picture missing from the list is still named, from its asset: "casa_rossa" becomes "casa
  // rossa".
  std::string words = asset;
  std::replace(words.begin(), words.end(), '_', ' ');
  return words;
}

// Differs from takesFocus in that a decorative button counts too; it decides how a name is worded,
// not where Tab stops.
bool reachable(const Control& c) {
  return c.kind == Kind::Button || c.kind == Kind::Option || c.kind == Kind::TextBox ||
         (c.kind == Kind::Label && c.focusable);
}

// Signs and digits alone said in words: the signs by name, a bare number as "numero 4".
std::string inWords(const std::string& name) {
  // Parts are split at spaces and looked up whole: "3 + 4" becomes "3 più 4", which now has
  // letters and is returned so, while "3+4" is a single unknown part and becomes "numero 3+4".
  if (name.empty() || hasLetter(name)) return name;
  std::string spoken;
  std::size_t at = 0;
  while (at < name.size()) {
    const std::size_t space = name.find(' ', at);
    const std::string part = name.substr(at, space == std::string::npos ? std::string::npos : space - at);
    at = space == std::string::npos ? name.size() : space + 1;
    if (part.empty()) continue;
    const auto sign = std::find_if(kSignWords.begin(), kSignWords.end(),
                                   [&part](const SignWord& s) { return part == s.sign; });
    if (!spoken.empty()) spoken += ' ';
    spoken += sign == kSignWords.end() ? part : sign->word;
  }
  return hasLetter(spoken) ? spoken : "numero " + spoken;
}

// The first text that is not blank wins: the given name, the caption, the picture, then a word for
// the kind. A text box's caption is passed over, so that it is not taken for the box's name.
std::string ownName(const Control& c) {
  if (std::string own = trimmed(c.accessibleName); !own.empty()) return own;
  if (c.kind != Kind::TextBox)
    if (std::string caption = trimmed(c.caption); !caption.empty()) return caption;
  if (!c.picture.empty()) return describePicture(c.picture);
  switch (c.kind) {
    case Kind::TextBox:
      return "risposta";
    case Kind::Shape:
      return c.shape == ShapeKind::Circle ? "cerchio" : "rettangolo";
    case Kind::Line:
      return "linea";
    default:
      return {};
  }
}

std::string kindName(const Control& c) {
  switch (c.kind) {
    case Kind::Button:
      return "pulsante";
    case Kind::Option:
      return "scelta";
    default:
      // Only labels get this far from accessibleName, since ownName leaves no text box without a
      // name.
      return c.draggable ? "pezzo da spostare" : "casella";
  }
}

}  // namespace

bool takesFocus(const Control& c) {
  switch (c.kind) {
    case Kind::Button:
      return !c.decorative;
    case Kind::TextBox:
    case Kind::Option:
      return true;
    case Kind::Label:
      return c.focusable;
    default:
      return false;
  }
}

std::vector<std::size_t> tabStops(const Screen& screen) {
  const auto& controls = screen.controls();
  const Control* covering = screen.coveringFrame();
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const Control& c = controls[i];
    if (!takesFocus(c) || !screen.takesInput(c)) continue;
    // While a frame covers the screen, Tab stays among that frame's direct children.
    if (covering && c.parent != covering->id.name) continue;
    rows.push_back(i);
  }
  // A stop that another one covers wholly is no stop.
  const std::vector<std::size_t> candidates = rows;
  // The comparison reads the copy because erase_if shifts rows as it goes. A stop that is itself
  // dropped can therefore still cover another. Only controls with the same parent are compared.
  std::erase_if(rows, [&](std::size_t i) {
    return std::any_of(candidates.begin(), candidates.end(), [&](std::size_t j) {
      return j != i && controls[j].parent == controls[i].parent && rank(screen, j) > rank(screen, i) &&
             contains(placeOf(screen, controls[j]), placeOf(screen, controls[i]));
    });
  });
  std::vector<Rect> places;
  std::vector<ControlId> ids;
  for (std::size_t row : rows) {
    places.push_back(placeOf(screen, controls[row]));
    ids.push_back(controls[row].id);
  }
  // The order holds positions in rows, not table rows, hence the step through rows[k] below.
  std::vector<std::size_t> order = readingOrder(places, ids);
  const auto given = [&](std::size_t k) {
    const int index = controls[rows[k]].tabIndex;
    return index > 0 ? index : std::numeric_limits<int>::max();
  };
  // Stops without a positive tab index go last, and the stable sort keeps them in reading order:
  // indexes 0, 2, 1 as read come out as 1, 2, 0.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return given(a) < given(b); });
  std::vector<std::size_t> stops;
  for (std::size_t k : order) stops.push_back(rows[k]);
  return stops;
}

std::string accessibleName(const Control& c) {
  const std::string name = ownName(c);
  if (!reachable(c)) return name;
  // A control the user can act on never stays nameless; others may return an empty name.
  return name.empty() ? kindName(c) : inWords(name);
}

// The roles follow takesFocus: a decorative button is a mere image, and a label that takes the
// focus is a button.
std::string accessibleRole(const Control& c) {
  switch (c.kind) {
    case Kind::Button:
      return c.decorative ? "img" : "button";
    case Kind::Option:
      return "radio";
    case Kind::TextBox:
      return "textbox";
    case Kind::Picture:
    case Kind::Shape:
      return "img";
    case Kind::Frame:
      return "group";
    case Kind::Label:
      return c.focusable ? "button" : "text";
    case Kind::Line:
      return "none";
  }
  return "none";
}

}  // namespace ui::web::interim
