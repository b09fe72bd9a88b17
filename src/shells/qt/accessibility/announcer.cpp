#include "shells/qt/accessibility/announcer.h"

#include <QAccessible>

#include "core/model/left_to_say.h"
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
  // Yet there, as the page's one notification, before its first word.
  setExposed(*this, true);
}

void Announcer::say(const QString& sentence, const QStringList& heardWithFocus) {
  sentence_ = sentence;
  emit said(sentence_);
  tellScreenReader(heardWithFocus);
}

void Announcer::sayAgain(const QStringList& heard) { tellScreenReader(heard); }

void Announcer::tellScreenReader(const QStringList& heard) {
  std::vector<std::string> sentences;
  for (const QString& said : heard) sentences.push_back(said.toStdString());
  const QString left = QString::fromStdString(leftToSay(sentence_.toStdString(), sentences));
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
