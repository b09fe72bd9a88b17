#include "shells/qt/accessibility/accessible_names.h"

#include <QStringList>
#include <algorithm>
#include <array>

#include "shells/qt/drawing/appearance.h"
#include "shells/qt/drawing/assets.h"

namespace ui::qt {

namespace {

struct SignWord {
  const char* sign;
  const char* word;
};

// The signs on the buttons, as a child says them: a screen reader may skip a
// sign, or say it in words that mean nothing to a child of six.
constexpr std::array<SignWord, 6> kSignWords = {{
    {">", "maggiore"},
    {"<", "minore"},
    {"=", "uguale"},
    {"+", "più"},
    {"-", "meno"},
    {"?", "punto di domanda"},
}};

bool hasLetter(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// A control the child can act on.
bool reachable(const Control& c) {
  return c.kind == Kind::Button || c.kind == Kind::Option || c.kind == Kind::TextBox ||
         (c.kind == Kind::Label && c.focusable);
}

// A name of signs and digits alone in words: the signs by their names, a bare
// number as "numero 4".
QString inWords(const QString& name) {
  if (name.isEmpty() || hasLetter(name)) return name;
  QStringList words;
  for (const QString& part : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const auto sign = std::find_if(kSignWords.begin(), kSignWords.end(),
                                   [&part](const SignWord& s) { return part == QLatin1String(s.sign); });
    words << (sign == kSignWords.end() ? part : QString::fromUtf8(sign->word));
  }
  QString spoken = words.join(QLatin1Char(' '));
  return hasLetter(spoken) ? spoken : QStringLiteral("numero ") + spoken;
}

QString ownName(const Control& control) {
  if (QString own = toQString(control.accessibleName).trimmed(); !own.isEmpty()) return own;
  if (control.kind != Kind::TextBox)
    if (QString caption = toQString(control.caption).trimmed(); !caption.isEmpty()) return caption;
  if (!control.picture.empty()) return describePicture(control.picture);
  switch (control.kind) {
    case Kind::TextBox:
      return QStringLiteral("risposta");
    case Kind::Shape:
      return control.shape == ShapeKind::Circle ? QStringLiteral("cerchio") : QStringLiteral("rettangolo");
    case Kind::Line:
      return QStringLiteral("linea");
    default:
      return QString();
  }
}

// For a control the child can reach that shows neither text nor picture: what
// it is there for.
QString kindName(const Control& control) {
  if (!reachable(control)) return QString();
  switch (control.kind) {
    case Kind::Button:
      return QStringLiteral("pulsante");
    case Kind::Option:
      return QStringLiteral("scelta");
    default:
      return control.draggable ? QStringLiteral("pezzo da spostare") : QStringLiteral("casella");
  }
}

}  // namespace

QString accessibleNameFor(const Control& control, const QString& previous) {
  const QString name = ownName(control);
  if (!reachable(control)) return name;
  if (!name.isEmpty()) return inWords(name);
  return previous.isEmpty() ? kindName(control) : previous;
}

}  // namespace ui::qt
