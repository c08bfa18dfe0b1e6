// The fixture of the tests that drive the window: the application set up
// once, then a fresh window for each test function with its message boxes
// watched. A test class derives from it; one that needs more in init()
// declares its own init() and opens the window there with Open().
#pragma once

#include <QObject>
#include <memory>

#include "tests/gui/support/message_boxes.h"
#include "tests/gui/support/test_window.h"

namespace gui_testing {

class FreshWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

 protected:
  std::unique_ptr<MessageBoxes> boxes_;
  std::unique_ptr<TestWindow> window_;
};

}  // namespace gui_testing
