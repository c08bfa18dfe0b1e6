// What assistive tools are told through the toolkit's accessibility
// interface: radio boxes are radio buttons whose checked state follows the
// form, whose press action goes through the form; the window is a window,
// and the picture has a name.
#include <QAccessible>
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "tests/gui/support/message_boxes.h"
#include "tests/gui/support/test_window.h"

using gui_testing::ProcessQueuedEvents;
using gui_testing::TestWindow;

namespace {

// Both groups together: the first three are the ownership boxes, the last two the house types.
const QStringList kRadioBoxes{"单选框1", "单选框2", "单选框3", "单选框4", "单选框5"};

}  // namespace

// Qt Test calls init and cleanup around each data row, so a row starts from a new window and
// cannot inherit a checked box or a routine count from the row before.
class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { gui_testing::SetUpApplication(); }
  void init() { QVERIFY(gui_testing::Open(boxes_, window_)); }
  void cleanup() { gui_testing::CloseAndCheck(boxes_, window_); }

  void radioBoxesAreRadioButtons_data();
  void radioBoxesAreRadioButtons();
  void checkedFollowsTheForm_data();
  void checkedFollowsTheForm();
  void theWindowAndThePictureAreNamed_data();
  void theWindowAndThePictureAreNamed();

 private:
  // The toolkit keeps ownership of the interface, so callers must not delete it. It describes the
  // live widget and is asked for again where the state is read after an action.
  QAccessibleInterface* Interface(const QString& control) const {
    return QAccessible::queryAccessibleInterface(window_->Named(control.toStdString()));
  }

  // Declared before the window, so that if both are still held at the end the window is destroyed
  // first.
  std::unique_ptr<gui_testing::MessageBoxes> boxes_;
  std::unique_ptr<TestWindow> window_;
};

// The rows also fix the start state: 单选框2 is checked in the ownership group, and neither house
// type is.
void AccessibilityTest::radioBoxesAreRadioButtons_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("checked");
  QTest::newRow("单选框1") << "单选框1"
                           << "夫妻共同共有" << false;
  QTest::newRow("单选框2") << "单选框2"
                           << "单身单独所有" << true;
  QTest::newRow("单选框3") << "单选框3"
                           << "夫妻借款人单独所有" << false;
  QTest::newRow("单选框4") << "单选框4"
                           << "预购商品房（新房）" << false;
  QTest::newRow("单选框5") << "单选框5"
                           << "预购存量房（二手房）" << false;
}

// A failed QVERIFY returns from the test at once, so the two null checks also guard the calls that
// follow them.
void AccessibilityTest::radioBoxesAreRadioButtons() {
  QFETCH(QString, control);
  QFETCH(QString, name);
  QFETCH(bool, checked);
  QAccessibleInterface* radio = Interface(control);
  QVERIFY(radio != nullptr);
  QCOMPARE(radio->role(), QAccessible::RadioButton);
  QCOMPARE(radio->text(QAccessible::Name), name);
  QVERIFY(radio->state().checkable);
  // The state flags are bit-fields; the conversion gives QCOMPARE the same type on both sides.
  QCOMPARE(bool(radio->state().checked), checked);
  QVERIFY(radio->state().focusable);
  QAccessibleActionInterface* actions = radio->actionInterface();
  QVERIFY(actions != nullptr);
  QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  // The toolkit's toggle would flip the box behind the form's back.
  QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
}

// The column checkedAfter lists the checked boxes of both groups, so pressing 单选框5 expects 单选框2 to
// stay checked beside it. For the arrow row, the control is where the key is pressed, not the box
// that ends up checked.
void AccessibilityTest::checkedFollowsTheForm_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QStringList>("checkedAfter");
  QTest::addColumn<QString>("routine");
  QTest::newRow("a click") << "click"
                           << "单选框1" << QStringList{"单选框1"} << "OnJointOwnershipClicked";
  QTest::newRow("the right arrow") << "arrow"
                                   << "单选框2" << QStringList{"单选框1"} << "OnJointOwnershipClicked";
  QTest::newRow("the press action") << "press"
                                    << "单选框3" << QStringList{"单选框3"} << "OnSoleOwnershipClicked";
  // Pressing a checked box still runs its routine once, though nothing changes on screen.
  QTest::newRow("the press action on the checked box keeps it checked")
      << "press"
      << "单选框2" << QStringList{"单选框2"} << "OnSoleOwnershipClicked";
  QTest::newRow("the press action in the other group")
      << "press"
      << "单选框5" << QStringList{"单选框2", "单选框5"} << "OnSecondHandHouseClicked";
}

void AccessibilityTest::checkedFollowsTheForm() {
  QFETCH(QString, how);
  QFETCH(QString, control);
  QFETCH(QStringList, checkedAfter);
  QFETCH(QString, routine);
  QWidget* widget = window_->Named(control.toStdString());
  if (how == "click") {
    QTest::mouseClick(widget, Qt::LeftButton);
  } else if (how == "arrow") {
    // The arrow row sets no focus itself; it relies on the window opening with the focus on 单选框2.
    QCOMPARE(window_->FocusName(), control);
    QTest::keyClick(widget, Qt::Key_Right);
  } else {
    Interface(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  }
  ProcessQueuedEvents();
  // No run would mean that only the widget changed, and two that one action was reported twice.
  QCOMPARE(window_->OuterRuns(routine.toStdString()), 1);
  // Walks all five boxes, so a box left checked by mistake in either group shows up, whether in
  // the form or in what assistive tools are told.
  for (const QString& radio : kRadioBoxes) {
    const bool checked = checkedAfter.contains(radio);
    QCOMPARE(window_->form().IsChecked(radio.toStdString()), checked);
    QCOMPARE(bool(Interface(radio)->state().checked), checked);
  }
}

// An empty control name stands for the window itself, which is not looked up by name.
void AccessibilityTest::theWindowAndThePictureAreNamed_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("role");
  QTest::addColumn<QString>("name");
  QTest::newRow("the window")
      << "" << int(QAccessible::Window)
      << "2015年4月20日新政版，本计算程序只提供住房公积金贷款，可贷额度和年限预测，不作为贷款依据";
  QTest::newRow("the picture, by what it says")
      << "图片框1" << int(QAccessible::Graphic) << "扫描二维码了解公积金贷款更多你不知道的事";
}

void AccessibilityTest::theWindowAndThePictureAreNamed() {
  QFETCH(QString, control);
  QFETCH(int, role);
  QFETCH(QString, name);
  // The window is asked for directly; both ways end in the same comparison of role and name.
  QAccessibleInterface* shown =
      control.isEmpty() ? QAccessible::queryAccessibleInterface(window_.get()) : Interface(control);
  QVERIFY(shown != nullptr);
  QCOMPARE(int(shown->role()), role);
  QCOMPARE(shown->text(QAccessible::Name), name);
}

// Creates the application object before the slots run, which initTestCase and the widgets need.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
