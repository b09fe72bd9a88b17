#include "shells/qt/accessibility/announcer.h"

#include <QAccessible>

#include "shells/qt/accessibility/accessible_roles.h"

namespace ui::qt {

Announcer::Announcer(QWidget* page) : QWidget(page) {
  installAccessibleRoles();
  setObjectName(QStringLiteral("annunci"));
  // One pixel that paints nothing and takes nothing: a screen reader counts
  // an object of no size as hidden.
  setGeometry(0, 0, 1, 1);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  // Hidden until there is something to say: a screen reader says "notification"
  // for an empty one that comes up with its page.
  setVisible(false);
}

QString leftToSay(const QString& announcement, const QStringList& heard) {
  QString left = announcement;
  for (const QString& said : heard) {
    if (said.trimmed().isEmpty()) continue;
    qsizetype at = 0;
    while ((at = left.indexOf(said, at)) >= 0) {
      qsizetype end = at + said.size();
      // Whole sentences only: a name is a sentence without its full stop, and
      // "Esatti" in "Giusto! Esatti 3." stays.
      const auto endsSentence = [](QChar c) { return c == u'.' || c == u'!' || c == u'?'; };
      if (!endsSentence(said.back()) && end < left.size() && left[end] == u'.') ++end;
      const bool starts = at == 0 || (at >= 2 && left[at - 1] == u' ' && endsSentence(left[at - 2]));
      const bool ends = endsSentence(left[end - 1]) && (end == left.size() || left[end] == u' ');
      if (starts && ends)
        left.remove(at, end - at + (end < left.size() ? 1 : 0));  // with the blank after it
      else
        at = end;
    }
  }
  return left.simplified();
}

void Announcer::say(const QString& sentence, const QStringList& heardWithFocus) {
  sentence_ = sentence;
  emit said(sentence_);
  const QString left = leftToSay(sentence, heardWithFocus);
  if (left.isEmpty()) return;
  toScreenReader_ = left;
  if (isHidden()) {
    show();  // Qt tells the screen reader
  } else {
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }
}

}  // namespace ui::qt
