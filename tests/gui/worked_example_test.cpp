// Whole roads through the window by real key and mouse events: worked
// example 1 with a desired amount, a refused desired amount, and a refused
// year built.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "tests/gui/support/fresh_window_test.h"
#include "tests/gui/support/message_boxes.h"
#include "tests/gui/support/test_window.h"
#include "tests/gui/support/user_events.h"

using gui_testing::ProcessQueuedEvents;
using gui_testing::TestWindow;

// Each test works through the small helpers below, which look a control up by name and send it
// real events. Results are read from the widgets, so a value the form holds but does not show
// would fail.
class WorkedExampleTest : public gui_testing::FreshWindowTest {
  Q_OBJECT

 private slots:
  void workedExample1_data();
  void workedExample1();
  void aDesiredAmountAboveTheLoanableIsRefused();
  void aRefusedYearMovesTheFocusAndChecksNothing();
  void aRefusalOnTheWaySwallowsTheClick();
  void aClickOnTheCheckedRadioBoxRunsItsRoutineAgain();

 private:
  QString Text(const char* box) const { return window_->Named<QLineEdit>(box)->text(); }
  void Click(const char* control) { gui_testing::Click(window_->Named(control)); }
  void Type(const char* box, const QString& keys) { gui_testing::Type(window_->Named(box), keys); }
  void Choose(const char* list, int item) { QVERIFY(gui_testing::Choose(window_->Named<QComboBox>(list), item)); }
  // Leaves the window with the results worked out, since 按钮1 is pressed last. The tests of the
  // desired amount start from here and rely on a loanable amount of 400000.
  void FillWorkedExample1() {
    Type("编辑框1", "5000");
    Type("编辑框3", "1980");
    Choose("组合框3", 0);  // 男60退休
    Click("单选框4");      // a new house
    Choose("组合框1", 0);
    Choose("组合框2", 0);
    Type("编辑框6", "600000");
    Click("按钮1");
  }
};

// The second row is the upper limit itself, which must still be accepted; the next test goes one
// above it. A larger amount needs a longer minimum, 15 years instead of 12, while the maximum
// stays at 30.
void WorkedExampleTest::workedExample1_data() {
  QTest::addColumn<QString>("desired");
  QTest::addColumn<QString>("maximumYears");
  QTest::addColumn<QString>("minimumYears");
  QTest::newRow("300000") << "300000"
                          << "30年"
                          << "12年";
  QTest::newRow("400000, the whole loanable amount") << "400000"
                                                     << "30年"
                                                     << "15年";
}

void WorkedExampleTest::workedExample1() {
  QFETCH(QString, desired);
  QFETCH(QString, maximumYears);
  QFETCH(QString, minimumYears);
  FillWorkedExample1();
  QCOMPARE(Text("编辑框4"), QStringLiteral("2015"));
  QCOMPARE(Text("编辑框11"), QStringLiteral("0.8"));
  QCOMPARE(Text("编辑框14"), QStringLiteral("400000"));
  // The price of 600000 times the ratio of 0.8 gives 480000. The smaller of this and the 400000 in
  // 编辑框14 is what 编辑框7 shows as loanable.
  QCOMPARE(Text("编辑框15"), QStringLiteral("480000"));
  QCOMPARE(Text("编辑框16"), QStringLiteral("30"));
  QCOMPARE(Text("编辑框7"), QStringLiteral("400000元"));
  auto* amount = window_->Named<QLineEdit>("编辑框8");
  // A disabled box would take no keys, so this is settled before the amount is typed.
  QVERIFY(amount->isEnabled());
  QCOMPARE(amount->palette().color(QPalette::Base), QColor(Qt::white));

  Type("编辑框8", desired);
  QCOMPARE(Text("编辑框10"), maximumYears);
  QCOMPARE(Text("编辑框9"), minimumYears);
  // One run for each key: six for a six-digit amount.
  QCOMPARE(window_->OuterRuns("OnDesiredAmountChanged"), desired.size());
}

void WorkedExampleTest::aDesiredAmountAboveTheLoanableIsRefused() {
  FillWorkedExample1();
  // Expected before the typing, because the message can open while the keys are still being sent.
  // The first five keys reach only 40000, so it takes the sixth to pass 400000 and a single
  // message is enough.
  boxes_->Expect(QStringLiteral("贷款金额要小于可贷款金额"));
  Type("编辑框8", "400001");
  QTRY_VERIFY(boxes_->AllExpectedSeen());
  ProcessQueuedEvents();
  QCOMPARE(Text("编辑框8"), QString());
  QCOMPARE(Text("编辑框10"), QString());
  QCOMPARE(Text("编辑框9"), QString());
  // The refusal clears the amount and both year results but leaves the box enabled, so another
  // amount can be typed.
  QVERIFY(window_->Named("编辑框8")->isEnabled());
  QCOMPARE(window_->FocusName(), QStringLiteral("按钮1"));
  QVERIFY(window_->isActiveWindow());
}

void WorkedExampleTest::aRefusedYearMovesTheFocusAndChecksNothing() {
  Click("单选框1");  // joint ownership
  // Choosing joint ownership writes "0" here. With 4000 in its place, another run of that routine
  // would show in the text.
  Type("编辑框2", "4000");
  Click("单选框5");  // a second-hand house
  Type("编辑框5", "2025");
  boxes_->Expect(QStringLiteral("请填写正确的年限"));
  // The year is judged when the box loses the focus, not while it is typed, so the message has to
  // be expected before Tab.
  QTest::keyClick(window_->Named("编辑框5"), Qt::Key_Tab);
  QTRY_VERIFY(boxes_->AllExpectedSeen());
  ProcessQueuedEvents();
  QCOMPARE(boxes_->Seen().size(), 1);
  QCOMPARE(Text("编辑框5"), QString());
  QCOMPARE(window_->FocusName(), QStringLiteral("单选框2"));
  QVERIFY(window_->isActiveWindow());
  // The focus moved onto 单选框2 without a click: the ownership stays joint.
  QCOMPARE(Text("编辑框2"), QStringLiteral("4000"));
  QVERIFY(window_->Named<QRadioButton>("单选框1")->isChecked());
  QVERIFY(!window_->Named<QRadioButton>("单选框2")->isChecked());
  QCOMPARE(window_->OuterRuns("OnSoleOwnershipClicked"), 0);
}

void WorkedExampleTest::aRefusalOnTheWaySwallowsTheClick() {
  Click("单选框5");
  Type("编辑框5", "1975");
  // From here on the counts cover only the click on 单选框4 and what it sets off.
  window_->ForgetRuns();
  // The box loses the focus to the click, so its year is refused first; the
  // message then takes the click away from the radio box.
  boxes_->Expect(QStringLiteral("请填写正确的年限"));
  Click("单选框4");
  QTRY_VERIFY(boxes_->AllExpectedSeen());
  ProcessQueuedEvents();
  QCOMPARE(window_->OuterRuns("OnBuildYearLostFocus"), 1);
  QCOMPARE(window_->OuterRuns("OnNewHouseClicked"), 0);
  QVERIFY(window_->Named<QRadioButton>("单选框5")->isChecked());
  QVERIFY(!window_->Named<QRadioButton>("单选框4")->isChecked());
  // The focus ends on neither the clicked radio box nor the refused year, but where the refusal
  // sends it.
  QCOMPARE(window_->FocusName(), QStringLiteral("单选框2"));
}

void WorkedExampleTest::aClickOnTheCheckedRadioBoxRunsItsRoutineAgain() {
  Click("单选框1");
  Type("编辑框2", "4000");
  // Drops the run of the first click, which would otherwise make the count two.
  window_->ForgetRuns();
  Click("单选框1");
  QCOMPARE(window_->OuterRuns("OnJointOwnershipClicked"), 1);
  QVERIFY(window_->Named<QRadioButton>("单选框1")->isChecked());
  QVERIFY(window_->form().IsChecked("单选框1"));
  // The second click changes no check mark, so a routine tied to a change of state would not run.
  // The 0 in place of 4000 shows that it did its work again.
  QCOMPARE(Text("编辑框2"), QStringLiteral("0"));
}

QTEST_MAIN(WorkedExampleTest)
#include "worked_example_test.moc"
