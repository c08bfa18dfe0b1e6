// The multi-line box. Text reaches it from the user only as plain text and
// only as much as fits the box's limit, whatever the path: keys, an input
// method, a paste (keys, the context menu, the middle button) or a drop.
#pragma once

#include <QTextEdit>

namespace platform::qt {

class MultilineEdit : public QTextEdit {
  Q_OBJECT

 public:
  // maxLength counts as the form does: a line break is two characters.
  MultilineEdit(int maxLength, QWidget* parent);

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  // How many characters the user may still add, the selection they replace
  // given back.
  int Room() const;

  int maxLength_;
};

// The form's length of a text as the box shows it (line breaks as "\n").
int FormLength(const QString& shown);
// The longest start of a text whose form length is at most room, a line
// break or a surrogate pair never split.
QString FittingStart(const QString& text, int room);

}  // namespace platform::qt
