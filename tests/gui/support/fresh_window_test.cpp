/*
 * Each test function gets a new watched window, which is closed and checked once the function
 * ends.
 */
#include "tests/gui/support/fresh_window_test.h"

#include <QTest>

namespace gui_testing {

void FreshWindowTest::initTestCase() { SetUpApplication(); }

void FreshWindowTest::init() { QVERIFY(Open(boxes_, window_)); }

void FreshWindowTest::cleanup() { CloseAndCheck(boxes_, window_); }

}  // namespace gui_testing
