/*
 * Holds user input to a limit counted in the form's units, where a line break costs two. Typed
 * characters, input method commits and pasted or dropped text are measured against Room() and cut
 * by FittingStart() before the base class inserts them. Text set by the program does not pass
 * through these handlers and is not cut.
 */
#include "platform/qt/multiline_edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace platform::qt {

namespace {

// Every way a clipboard can end a line becomes the box's own line break.
QString WithPlainLineBreaks(QString text) {
  // The pair goes first: taken singly, its two characters would become two line breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  for (const QChar separator : {QChar(u'\r'), QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator)}) {
    text.replace(separator, u'\n');
  }
  return text;
}

bool IsLineBreakKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

// The size counts a break once and the count adds its second unit: "a\nb" gives 3 + 1 = 4.
int FormLength(const QString& shown) { return static_cast<int>(shown.size() + shown.count(u'\n')); }

// With room 3, "a\nb" gives "a\n" (1 + 2); with room 2 only "a", as the break would make 3. A
// negative room gives an empty text.
QString FittingStart(const QString& text, int room) {
  qsizetype end = 0;
  int used = 0;
  while (end < text.size()) {
    const QChar c = text.at(end);
    const int units = c.isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    const int cost = c == u'\n' ? 2 : units;
    if (used + cost > room) break;
    used += cost;
    end += units;
  }
  return text.left(end);
}

MultilineEdit::MultilineEdit(int maxLength, QWidget* parent) : QTextEdit(parent), maxLength_(maxLength) {}

int MultilineEdit::Room() const {
  // Taken through the fragment because selectedText() marks breaks with U+2029, which FormLength
  // would count as one unit.
  const QString selected = textCursor().selection().toPlainText();
  return maxLength_ - FormLength(toPlainText()) + FormLength(selected);
}

bool MultilineEdit::canInsertFromMimeData(const QMimeData* source) const {
  return source != nullptr && source->hasText();
}

void MultilineEdit::insertFromMimeData(const QMimeData* source) {
  // The toolkit's own insertion reads the first of the offered formats even
  // when none is offered (a clipboard nobody owns) and crashes; and this box
  // holds plain text only.
  if (!canInsertFromMimeData(source)) return;
  // Breaks are made plain before measuring, or a lone "\r" would be charged one unit and then take
  // two.
  const QString text = FittingStart(WithPlainLineBreaks(source->text()), Room());
  if (text.isEmpty()) return;
  insertPlainText(text);
  ensureCursorVisible();
}

void MultilineEdit::keyPressEvent(QKeyEvent* event) {
  const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
  if (IsLineBreakKey(event->key())) {
    if (Room() < 2) {
      event->accept();
      return;
    }
  } else if (!command && !event->text().isEmpty() && event->text().front().isPrint()) {
    const QString fitting = FittingStart(event->text(), Room());
    if (fitting.isEmpty()) {
      event->accept();  // the box is full: the key is dropped, not handed on
      return;
    }
    if (fitting != event->text()) {
      // A key event's text cannot be changed, so a shortened copy is handled instead and its
      // accepted state handed back to the original.
      QKeyEvent cut(event->type(), event->key(), event->modifiers(), fitting, event->isAutoRepeat(),
                    static_cast<quint16>(event->count()));
      QTextEdit::keyPressEvent(&cut);
      event->setAccepted(cut.isAccepted());
      return;
    }
  }
  QTextEdit::keyPressEvent(event);
}

void MultilineEdit::inputMethodEvent(QInputMethodEvent* event) {
  const QString commit = event->commitString();
  // Text still being composed is not in the document yet, so the limit waits for the commit.
  if (commit.isEmpty()) {
    QTextEdit::inputMethodEvent(event);
    return;
  }
  const QString fitting = FittingStart(WithPlainLineBreaks(commit), Room());
  if (fitting == commit) {
    QTextEdit::inputMethodEvent(event);
    return;
  }
  // Sent even when nothing fits, so that the box still gets the new composition state.
  QInputMethodEvent cut(event->preeditString(), event->attributes());
  cut.setCommitString(fitting, event->replacementStart(), event->replacementLength());
  QTextEdit::inputMethodEvent(&cut);
  event->setAccepted(cut.isAccepted());
}

}  // namespace platform::qt
