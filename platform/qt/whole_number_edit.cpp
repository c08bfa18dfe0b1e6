#include "platform/qt/whole_number_edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include "platform/whole_number.h"

namespace platform::qt {

QString PassingCharacters(const QString& typed) {
  QString passing;
  for (const char32_t c : typed.toUcs4()) {
    if (AcceptsTypedCharacter(c)) passing.append(QString::fromUcs4(&c, 1));
  }
  return passing;
}

void WholeNumberEdit::keyPressEvent(QKeyEvent* event) {
  // With Ctrl or Meta held a key is a command (copy, paste, undo), not a
  // typed character, whatever text the event carries.
  const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
  // Delete arrives with the text DEL on some platforms; it edits, it is not typed.
  if (command || event->text().isEmpty() || event->key() == Qt::Key_Delete) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const QString passing = PassingCharacters(event->text());
  if (passing == event->text()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  if (passing.isEmpty()) {
    event->accept();  // dropped, and not handed on to the window
    return;
  }
  QKeyEvent filtered(event->type(), event->key(), event->modifiers(), passing, event->isAutoRepeat(),
                     static_cast<quint16>(event->count()));
  QLineEdit::keyPressEvent(&filtered);
  event->setAccepted(filtered.isAccepted());
}

void WholeNumberEdit::inputMethodEvent(QInputMethodEvent* event) {
  const QString passing = PassingCharacters(event->commitString());
  if (passing == event->commitString()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent filtered(event->preeditString(), event->attributes());
  filtered.setCommitString(passing, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&filtered);
  event->setAccepted(filtered.isAccepted());
}

}  // namespace platform::qt
