/*
 * Each action sends its events straight to a widget, then lets the queued ones run before the
 * caller looks at the result. Typing builds on clicking, and filling builds on typing. Choosing
 * from a list also waits for its popup to open and close.
 */
#include "tests/gui/support/user_events.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "tests/gui/support/test_window.h"

namespace gui_testing {

void Click(QWidget* control) {
  QTest::mouseClick(control, Qt::LeftButton);
  ProcessQueuedEvents();
}

void Type(QWidget* box, const QString& keys) {
  Click(box);
  QTest::keyClicks(box, keys);
  ProcessQueuedEvents();
}

void Fill(QWidget* box, const QString& keys) {
  Type(box, keys);
  QTest::keyClick(box, Qt::Key_Tab);
  ProcessQueuedEvents();
}

bool Choose(QComboBox* list, int item) {
  QTest::mouseClick(list, Qt::LeftButton);
  if (!QTest::qWaitFor([&] { return list->view()->isVisible(); })) return false;
  // The list ignores a release that comes too soon after it opened.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  // The rectangle is in viewport coordinates, so the click goes to the viewport and not to the
  // view.
  const QRect rect = list->view()->visualRect(list->model()->index(item, 0));
  QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, rect.center());
  if (!QTest::qWaitFor([&] { return !list->view()->isVisible(); })) return false;
  ProcessQueuedEvents();
  return list->currentIndex() == item;
}

bool PressKey(int key, Qt::KeyboardModifiers modifiers) {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr) return false;
  QTest::keyClick(focus, Qt::Key(key), modifiers);
  ProcessQueuedEvents();
  // True means the key was sent, not that the widget acted on it.
  return true;
}

}  // namespace gui_testing
