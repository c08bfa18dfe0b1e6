/*
 * These helpers open the program's window under test control and compare what the form believes
 * with what the toolkit shows. Opening ends with queued events delivered, since focus is checked
 * on both sides. Routine starts are recorded by name as they happen and counted on request.
 */
#include "tests/gui/support/test_window.h"

#include <QApplication>
#include <QTest>
#include <algorithm>

#include "platform/qt/control_widgets.h"
#include "platform/qt/fonts.h"
#include "platform/qt/toolkit_setup.h"
#include "window/layout.h"

namespace gui_testing {

void SetUpApplication() {
  QApplication::setFont(platform::qt::DefaultGuiFont());
  platform::qt::SetUpToolkit();
}

TestWindow::TestWindow(std::optional<platform::DateTime> now) : FormView(window::BuiltInLayout()), now_(now) {}

platform::DateTime TestWindow::CurrentDateTime() { return now_ ? *now_ : FormView::CurrentDateTime(); }

void TestWindow::RoutineStarted(std::string_view routine, int depth) {
  // Depth 1 is a routine no other routine called, so nested runs are left out.
  if (depth == 1) outerRuns_.emplace_back(routine);
}

bool TestWindow::OpenAndWait() {
  Open();
  if (!QTest::qWaitForWindowActive(this)) return false;
  gui_testing::ProcessQueuedEvents();
  return form().Focus() == form().FirstInTabOrder();
}

QWidget* TestWindow::Named(std::string_view name) const { return findChild<QWidget*>(platform::qt::ToQString(name)); }

QString TestWindow::FocusName() const {
  // Both sides must name the same control; without one the function returns before a widget is
  // looked up.
  const int toolkit = ControlOf(QApplication::focusWidget());
  if (toolkit == platform::kNoControl || toolkit != form().Focus()) return {};
  return Widget(toolkit)->objectName();
}

int TestWindow::OuterRuns(std::string_view routine) const {
  return static_cast<int>(std::count(outerRuns_.begin(), outerRuns_.end(), routine));
}

void ProcessQueuedEvents() {
  // An event handled in one pass can queue another, which the next pass delivers.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

bool Open(std::unique_ptr<MessageBoxes>& boxes, std::unique_ptr<TestWindow>& window) {
  // The watcher comes first, so a box shown while the window opens is answered too.
  boxes = std::make_unique<MessageBoxes>();
  window = std::make_unique<TestWindow>();
  return window->OpenAndWait();
}

void CloseAndCheck(std::unique_ptr<MessageBoxes>& boxes, std::unique_ptr<TestWindow>& window) {
  // The window goes before the checks, because a failing check returns at once.
  window.reset();
  QCOMPARE(boxes->Unexpected(), QStringList{});
  QVERIFY(boxes->AllExpectedSeen());
}

}  // namespace gui_testing
