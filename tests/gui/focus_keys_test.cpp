// The keyboard: the tab cycles, the arrow keys in the radio groups, and Esc,
// Enter and F1; and the wheel, which changes only a list that has the focus.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>
#include <memory>

#include "tests/gui/support/fresh_window_test.h"
#include "tests/gui/support/message_boxes.h"
#include "tests/gui/support/test_window.h"
#include "tests/gui/support/user_events.h"

using gui_testing::ProcessQueuedEvents;
using gui_testing::TestWindow;

// Most tests here put the focus on a control, let queued events settle, and only then press a key.
// Where routine runs are counted, the count is cleared after the focus move, so that it covers the
// key alone.
class FocusKeysTest : public gui_testing::FreshWindowTest {
  Q_OBJECT

 private slots:

  void tabCycle_data();
  void tabCycle();
  void tabChecksNoRadioBox();
  void arrowsWrapWithinTheGroup_data();
  void arrowsWrapWithinTheGroup();
  void escapeClosesFromAnyControl_data();
  void escapeClosesFromAnyControl();
  void enterAndF1DoNothing_data();
  void enterAndF1DoNothing();
  void enterStartsALineInTheHelpText();
  void wheelOverAList_data();
  void wheelOverAList();

 private:
  // A failed QVERIFY returns only from this helper: the test is marked as failed, but the caller
  // goes on to its next line.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QVERIFY(gui_testing::PressKey(key, modifiers));
  }
};

// Each cycle starts at the control that has the focus when the window opens. The eight controls
// missing from the first row are disabled at start and are skipped; enabling them turns 11 stops
// into 19. Radio boxes are separate stops, not one stop for a group.
void FocusKeysTest::tabCycle_data() {
  QTest::addColumn<bool>("everyControlEnabled");
  QTest::addColumn<QStringList>("cycle");
  QTest::newRow("at start") << false << QStringList{"单选框2", "编辑框17", "单选框1", "单选框3", "编辑框1", "编辑框3",
                                                    "组合框3", "单选框4",  "单选框5", "编辑框6", "按钮1"};
  QTest::newRow("every control enabled") << true << QStringList{"单选框2", "编辑框17", "单选框1", "单选框3", "编辑框1",
                                                                "编辑框3", "编辑框4",  "组合框3", "编辑框2", "编辑框8",
                                                                "单选框4", "组合框1",  "组合框2", "单选框5", "组合框4",
                                                                "组合框5", "编辑框5",  "编辑框6", "按钮1"};
}

void FocusKeysTest::tabCycle() {
  QFETCH(bool, everyControlEnabled);
  QFETCH(QStringList, cycle);
  platform::Form& form = window_->form();
  if (everyControlEnabled) {
    // A year the box accepts, so that passing through it opens no message;
    // written first, as its ripple locks 编辑框8 again.
    form.SetText("编辑框5", "2005");
    // Goes by index through the form's own list, so a control added later is enabled too and must
    // then appear in the second cycle.
    for (int i = 0; i < form.ControlCount(); ++i) form.SetDisabled(form.Spec(i).name, false);
  }
  QCOMPARE(window_->FocusName(), cycle.first());
  // The whole walk is compared at once, so one wrong stop still shows the rest.
  QStringList forward;
  // As many presses as there are stops, so the last one has to come back to the start.
  for (int step = 1; step <= cycle.size(); ++step) {
    Key(Qt::Key_Tab);
    forward << window_->FocusName();
  }
  // A stop is noted after its press, so the walk A, B, C is recorded as B, C, A: the cycle without
  // its first stop, which then comes last.
  QStringList rotated = cycle.mid(1);
  rotated << cycle.first();
  QCOMPARE(forward, rotated);
  QStringList backward;
  // Starting again from the first stop, the walk back gives C, B, A, which is the plain reverse
  // and needs no rotation.
  for (int step = cycle.size() - 1; step >= 0; --step) {
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    backward << window_->FocusName();
  }
  QCOMPARE(backward, QStringList(cycle.rbegin(), cycle.rend()));
}

// Eleven presses are one full cycle at start and lead back to 单选框2, passing every radio box. Two
// more go through 编辑框17 to 单选框1. The number has to follow the "at start" row of the tab cycle.
void FocusKeysTest::tabChecksNoRadioBox() {
  for (int step = 0; step < 11; ++step) Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  QCOMPARE(window_->FocusName(), QStringLiteral("单选框1"));
  // Focus alone must not count as a click: neither the routine, the widget nor the form may have
  // reacted.
  QCOMPARE(window_->OuterRuns("OnJointOwnershipClicked"), 0);
  QVERIFY(!window_->Named<QRadioButton>("单选框1")->isChecked());
  QVERIFY(window_->Named<QRadioButton>("单选框2")->isChecked());
  QVERIFY(!window_->form().IsChecked("单选框1"));
}

// Within a group the arrows follow the tab order, not the numbers in the names: 单选框2, 单选框1, 单选框3.
// Right and Down go forward, Left and Up go back, and both ends wrap. With two house types, either
// direction reaches the other box.
void FocusKeysTest::arrowsWrapWithinTheGroup_data() {
  QTest::addColumn<QString>("from");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("to");
  QTest::addColumn<QString>("routine");
  QTest::newRow("Right on the last of the ownership group wraps") << "单选框3" << int(Qt::Key_Right) << "单选框2"
                                                                  << "OnSoleOwnershipClicked";
  QTest::newRow("Down moves on by tab order") << "单选框2" << int(Qt::Key_Down) << "单选框1"
                                              << "OnJointOwnershipClicked";
  QTest::newRow("Left on the first wraps to the last") << "单选框2" << int(Qt::Key_Left) << "单选框3"
                                                       << "OnSoleOwnershipClicked";
  QTest::newRow("Up moves back") << "单选框1" << int(Qt::Key_Up) << "单选框2"
                                 << "OnSoleOwnershipClicked";
  QTest::newRow("house type: Right wraps") << "单选框5" << int(Qt::Key_Right) << "单选框4"
                                           << "OnNewHouseClicked";
  QTest::newRow("house type: Left wraps") << "单选框4" << int(Qt::Key_Left) << "单选框5"
                                          << "OnSecondHandHouseClicked";
}

void FocusKeysTest::arrowsWrapWithinTheGroup() {
  QFETCH(QString, from);
  QFETCH(int, key);
  QFETCH(QString, to);
  QFETCH(QString, routine);
  // Gives the box the focus without checking it, so rows that start at 单选框3 still have 单选框2
  // checked.
  window_->Named(from.toStdString())->setFocus(Qt::TabFocusReason);
  ProcessQueuedEvents();
  QCOMPARE(window_->FocusName(), from);
  window_->ForgetRuns();
  Key(key);
  QCOMPARE(window_->FocusName(), to);
  // Holds even where the target was already checked, as when Right wraps from 单选框3 to 单选框2.
  QCOMPARE(window_->OuterRuns(routine.toStdString()), 1);
  // Exactly the target is checked in its group, in the form and on screen.
  auto* target = window_->Named<QRadioButton>(to.toStdString());
  QStringList onScreen, inForm;
  // The group is taken as the radio boxes under the target's parent. Collecting names rather than
  // counting them lets a failure show which box was wrongly checked.
  for (auto* radio : target->parentWidget()->findChildren<QRadioButton*>()) {
    if (radio->isChecked()) onScreen << radio->objectName();
    if (window_->form().IsChecked(radio->objectName().toStdString())) inForm << radio->objectName();
  }
  QCOMPARE(onScreen, QStringList{to});
  QCOMPARE(inForm, QStringList{to});
}

// The typed text leaves something pending in the control: "12a-" is no finished whole number, and
// the help text has been edited. Neither may hold up the closing.
void FocusKeysTest::escapeClosesFromAnyControl_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("typed");
  QTest::newRow("a radio box") << "单选框2"
                               << "";
  QTest::newRow("a box with unfinished input") << "编辑框1"
                                               << "12a-";
  QTest::newRow("the help text") << "编辑框17"
                                 << "x";
  QTest::newRow("a list") << "组合框3"
                          << "";
  QTest::newRow("the button") << "按钮1"
                              << "";
}

void FocusKeysTest::escapeClosesFromAnyControl() {
  QFETCH(QString, control);
  QFETCH(QString, typed);
  QWidget* widget = window_->Named(control.toStdString());
  widget->setFocus(Qt::MouseFocusReason);
  ProcessQueuedEvents();
  if (!typed.isEmpty()) QTest::keyClicks(widget, typed);
  // Sent to the control itself, so the key has to get from there to the window whatever kind of
  // control it is.
  QTest::keyClick(widget, Qt::Key_Escape);
  ProcessQueuedEvents();
  // Closed, not merely hidden: the form has shut its delivery off. The
  // program's own exit code is tested on the real program.
  QVERIFY(!window_->isVisible());
  QVERIFY(!window_->form().Delivering());
}

// Return and the keypad's Enter are different key codes in Qt, so each has its own row.
void FocusKeysTest::enterAndF1DoNothing_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("control");
  QTest::newRow("Enter on the button") << int(Qt::Key_Return) << "按钮1";
  QTest::newRow("keypad Enter in a box") << int(Qt::Key_Enter) << "编辑框1";
  QTest::newRow("F1 on a radio box") << int(Qt::Key_F1) << "单选框2";
}

void FocusKeysTest::enterAndF1DoNothing() {
  QFETCH(int, key);
  QFETCH(QString, control);
  window_->Named(control.toStdString())->setFocus(Qt::TabFocusReason);
  ProcessQueuedEvents();
  window_->ForgetRuns();
  Key(key);
  QCOMPARE(window_->FocusName(), control);
  // Checks the routine as well as 编辑框7, the box that a calculation writes its result into.
  QCOMPARE(window_->OuterRuns("OnCalculateClicked"), 0);
  QCOMPARE(window_->form().Text("编辑框7"), std::string());
  QVERIFY(window_->isVisible());
  // Rules out a message or help box opened by the key.
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// The help text takes several lines, so here Enter is input and not a key to be ignored.
void FocusKeysTest::enterStartsALineInTheHelpText() {
  auto* help = window_->Named<QTextEdit>("编辑框17");
  help->setFocus(Qt::TabFocusReason);
  ProcessQueuedEvents();
  // Puts the new line at a known place, so that both checks can look at the start of the text.
  help->moveCursor(QTextCursor::Start);
  window_->ForgetRuns();
  QTest::keyClick(help, Qt::Key_Return);
  ProcessQueuedEvents();
  QVERIFY(help->toPlainText().startsWith('\n'));
  // The form keeps line ends as "\r\n" while the widget gives "\n", so the same new line is looked
  // for in two spellings.
  QVERIFY(window_->form().Text("编辑框17").starts_with("\r\n缴存基数"));
  QCOMPARE(window_->FocusName(), QStringLiteral("编辑框17"));
}

// A selection of -1 means that nothing is chosen. With the focus on the list, three clicks go from
// -1 to 0, 1 and 2, and each runs the routine once.
void FocusKeysTest::wheelOverAList_data() {
  QTest::addColumn<QString>("focus");
  QTest::addColumn<bool>("taken");  // by the list, or handed on to the window
  QTest::addColumn<int>("selection");
  QTest::addColumn<int>("runs");
  QTest::newRow("another box has the focus: nothing") << "编辑框1" << false << -1 << 0;
  // The toolkit's own steps, each a choice the form stores and then reports.
  QTest::newRow("the list has the focus: one item a click") << "组合框3" << true << 2 << 3;
}

void FocusKeysTest::wheelOverAList() {
  QFETCH(QString, focus);
  QFETCH(bool, taken);
  QFETCH(int, selection);
  QFETCH(int, runs);
  window_->Named(focus.toStdString())->setFocus(Qt::TabFocusReason);
  ProcessQueuedEvents();
  QCOMPARE(window_->FocusName(), focus);
  window_->ForgetRuns();
  // The wheel is turned over this list in both rows; only the control with the focus differs.
  auto* list = window_->Named<QComboBox>("组合框3");
  const QPointF at = list->rect().center();
  for (int click = 0; click < 3; ++click) {
    // An angle of 120 is one notch of a usual wheel, and the minus sign turns it towards the next
    // item. A new event for each click keeps the accepted flag of the last one from carrying over.
    QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &wheel);
    QCOMPARE(wheel.isAccepted(), taken);
    ProcessQueuedEvents();
  }
  QCOMPARE(list->currentIndex(), selection);
  // The form must hold the same choice as the widget, not just show it.
  QCOMPARE(window_->form().State(window_->form().IndexOf("组合框3")).selection, selection);
  QCOMPARE(window_->OuterRuns("OnPersonalInputChanged"), runs);
  // Turning the wheel over a list must not draw the focus to it.
  QCOMPARE(window_->FocusName(), focus);
}

QTEST_MAIN(FocusKeysTest)
#include "focus_keys_test.moc"
