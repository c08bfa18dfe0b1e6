/*
 * A 10 ms timer looks for the active modal message box, notes its text, compares it with the front
 * of the expected queue and closes it. Because the timer also runs in a box's own event loop, a
 * test blocked by a box can go on.
 */
#include "tests/gui/support/message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

namespace gui_testing {

MessageBoxes::MessageBoxes() {
  timer_.setInterval(10);
  connect(&timer_, &QTimer::timeout, this, &MessageBoxes::Poll);
  timer_.start();
}

void MessageBoxes::Expect(const QString& text) { expected_.append(text); }

void MessageBoxes::Poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || box == answered_ || !box->isVisible()) return;
  // Marked before the click, so a later poll that still finds this box does not count it twice.
  answered_ = box;
  seen_.append(box->text());
  // Every box of the program has the same shape.
  QAbstractButton* ok = box->button(QMessageBox::Ok);
  // The button set is compared before the button is read, so a box without OK never reaches the
  // null pointer.
  const bool shaped = box->windowTitle() == QStringLiteral("信息：") && box->icon() == QMessageBox::NoIcon &&
                      box->standardButtons() == QMessageBox::Ok && ok->text() == QStringLiteral("确定") &&
                      ok->icon().isNull() && box->parentWidget() == nullptr &&
                      box->windowModality() == Qt::ApplicationModal;
  if (!shaped) unexpected_.append(QStringLiteral("a box of another shape: ") + box->text());
  if (!expected_.isEmpty() && expected_.front() == box->text()) {
    expected_.pop_front();
  } else {
    // The front entry stays queued: with A and B expected, a B that comes first is unexpected and
    // A is still awaited.
    unexpected_.append(box->text());
  }
  if (ok != nullptr) {
    QTest::mouseClick(ok, Qt::LeftButton);
  } else {
    box->reject();
  }
}

}  // namespace gui_testing
