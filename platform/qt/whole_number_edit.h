// A single-line box for whole numbers: typed characters, from the keyboard
// or committed by an input method, pass through the platform's filter.
// Pastes and drops are not filtered: the form rewrites the text when the box
// loses the focus.
#pragma once

#include <QLineEdit>

namespace platform::qt {

class WholeNumberEdit : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
};

// The characters of a typed text that the filter lets through.
QString PassingCharacters(const QString& typed);

}  // namespace platform::qt
