// The window when it is first shown: what every box and choice holds, which
// are enabled, their backgrounds, and where the focus is.
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <memory>

#include "platform/qt/colours.h"
#include "tests/gui/support/message_boxes.h"
#include "tests/gui/support/test_window.h"

using gui_testing::TestWindow;

namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kSilver(0xC0, 0xC0, 0xC0);

// What the widget shows: an edit box's text, a list's selected item (or
// "-1" for none), a radio box's checked state, a button's caption.
QString Shown(QWidget* widget) {
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
  if (auto* multi = qobject_cast<QTextEdit*>(widget)) return multi->toPlainText();
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    return combo->currentIndex() < 0 ? QStringLiteral("-1") : combo->currentText();
  }
  if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
    return radio->isChecked() ? QStringLiteral("checked") : QStringLiteral("not checked");
  }
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  return {};
}

}  // namespace

class InitialStateTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    gui_testing::SetUpApplication();
    // The computer's clock, as the program uses it. Should the year turn
    // while the window reads it, the year it read is unknown: open it again.
    do {
      year_ = QDate::currentDate().year();
      window_ = std::make_unique<TestWindow>(std::nullopt);
      QVERIFY(window_->OpenAndWait());
    } while (QDate::currentDate().year() != year_);
  }
  void cleanupTestCase() {
    window_.reset();
    QCOMPARE(boxes_.Unexpected(), QStringList{});
    QCOMPARE(boxes_.Seen(), QStringList{});
  }

  void controls_data();
  void controls();
  void focusOnTheCheckedRadioBox();
  void nothingToUndo();

 private:
  gui_testing::MessageBoxes boxes_;
  std::unique_ptr<TestWindow> window_;
  int year_ = 0;
};

void InitialStateTest::controls_data() {
  QTest::addColumn<QString>("shown");
  QTest::addColumn<bool>("enabled");
  QTest::addColumn<QColor>("background");
  const QColor window = QApplication::palette().color(QPalette::Window);
  const QString year = QString::number(year_);
  const QString help = QStringLiteral("缴存基数获取方法：\n\n拨打电话：96688\n\n一号键\n\n身份证号码\n\n密码：583174");

  QTest::newRow("编辑框1") << "" << true << kWhite;
  QTest::newRow("编辑框3") << "" << true << kWhite;
  QTest::newRow("编辑框6") << "" << true << kWhite;
  QTest::newRow("编辑框2") << "" << false << kGrey;
  QTest::newRow("编辑框5") << "" << false << kGrey;
  QTest::newRow("编辑框4") << year << false << kWhite;
  QTest::newRow("编辑框8") << "" << false << kGrey;
  QTest::newRow("编辑框14") << "0" << false << kSilver;
  for (const char* box : {"编辑框11", "编辑框12", "编辑框13", "编辑框15", "编辑框16"}) {
    QTest::newRow(box) << "" << false << kSilver;
  }
  for (const char* box : {"编辑框7", "编辑框9", "编辑框10"}) QTest::newRow(box) << "" << false << kWhite;
  QTest::newRow("编辑框17") << help << true << window;
  QTest::newRow("组合框3") << "-1" << true << kWhite;
  for (const char* list : {"组合框1", "组合框2", "组合框4", "组合框5"}) QTest::newRow(list) << "-1" << false << kWhite;
  QTest::newRow("单选框2") << "checked" << true << window;
  for (const char* radio : {"单选框1", "单选框3", "单选框4", "单选框5"}) {
    QTest::newRow(radio) << "not checked" << true << window;
  }
  QTest::newRow("按钮1") << "贷款计算" << true << window;
}

void InitialStateTest::controls() {
  QFETCH(QString, shown);
  QFETCH(bool, enabled);
  QFETCH(QColor, background);
  const std::string name = QTest::currentDataTag();
  const int index = window_->form().IndexOf(name);
  QVERIFY(index != platform::kNoControl);
  QWidget* widget = window_->Widget(index);
  QCOMPARE(Shown(widget), shown);
  QCOMPARE(widget->isEnabled(), enabled);
  QCOMPARE(widget->palette().color(platform::qt::BackgroundRole(window_->form().Spec(index).kind)), background);
  // The form holds what the widget shows.
  QCOMPARE(window_->form().State(index).disabled, !enabled);
  QCOMPARE(platform::qt::ToQColor(window_->form().State(index).background), background);
}

void InitialStateTest::focusOnTheCheckedRadioBox() {
  QCOMPARE(window_->FocusName(), QStringLiteral("单选框2"));
  QVERIFY(window_->isActiveWindow());
}

// What the window filled in on its own is no edit of the user's: Ctrl+Z in
// a fresh window has nothing to take back.
void InitialStateTest::nothingToUndo() {
  QStringList undoable;
  for (int i = 0; i < window_->form().ControlCount(); ++i) {
    QWidget* widget = window_->Widget(i);
    const auto* line = qobject_cast<QLineEdit*>(widget);
    const auto* multi = qobject_cast<QTextEdit*>(widget);
    if ((line != nullptr && line->isUndoAvailable()) || (multi != nullptr && multi->document()->isUndoAvailable())) {
      undoable << widget->objectName();
    }
  }
  QCOMPARE(undoable, QStringList{});
}

QTEST_MAIN(InitialStateTest)
#include "initial_state_test.moc"
