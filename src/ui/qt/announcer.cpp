#include "ui/qt/announcer.h"

#include <QAccessible>

#include "ui/qt/accessible_roles.h"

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

void Announcer::say(const QString& sentence) {
  sentence_ = sentence;
  if (isHidden()) {
    show();  // Qt tells the screen reader
  } else {
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }
  emit said(sentence_);
}

}  // namespace ui::qt
