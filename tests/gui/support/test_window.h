// The program's window as the program builds it, with the clock pinned and
// the routine runs counted, for tests that drive it with real key and mouse
// events.
#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/form_view.h"
#include "tests/gui/support/message_boxes.h"

namespace gui_testing {

// Once per test program, after the application object exists.
void SetUpApplication();

class TestWindow : public platform::qt::FormView {
  Q_OBJECT

 public:
  // Without a date the computer's clock is used.
  explicit TestWindow(std::optional<platform::DateTime> now = platform::DateTime{2015, 6, 1, 12, 0, 0});

  platform::DateTime CurrentDateTime() override;
  void RoutineStarted(std::string_view routine, int depth) override;

  // Opens the window and waits until it is shown and active with the focus
  // on the first control.
  bool OpenAndWait();

  QWidget* Named(std::string_view name) const;
  template <class W>
  W* Named(std::string_view name) const {
    return qobject_cast<W*>(Named(name));
  }
  // The name of the control that has the focus, as the form and as the
  // toolkit see it; empty when they disagree or there is none.
  QString FocusName() const;

  // Runs of a routine started by an event, not nested in another routine.
  int OuterRuns(std::string_view routine) const;
  void ForgetRuns() { outerRuns_.clear(); }

 private:
  std::optional<platform::DateTime> now_;
  std::vector<std::string> outerRuns_;
};

// Lets queued events (the focus, a chosen item) reach the form.
void ProcessQueuedEvents();

// A fresh window for each test function, with its message boxes watched:
// Open in init(), CloseAndCheck in cleanup(), which fails the test on a box
// nobody expected or an expected box that never came.
bool Open(std::unique_ptr<MessageBoxes>& boxes, std::unique_ptr<TestWindow>& window);
void CloseAndCheck(std::unique_ptr<MessageBoxes>& boxes, std::unique_ptr<TestWindow>& window);

}  // namespace gui_testing
