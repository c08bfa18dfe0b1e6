// The toolkit's own texts where a user meets them: the context menus of the
// boxes and the button of a message box read Chinese, as every text of the
// program does, whatever the locale the tests run under.
#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QTest>
#include <QTextEdit>
#include <memory>

#include "tests/gui/support/message_boxes.h"
#include "tests/gui/support/test_window.h"

using gui_testing::ProcessQueuedEvents;
using gui_testing::TestWindow;

namespace {

// Desktop themes on X put a picture on every dialog button; the offscreen
// platform does not, so this style asks for one as they do.
class ButtonIconsStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

// The menu's entries as shown, without the shortcut the toolkit adds after a tab.
QStringList Entries(const QMenu& menu) {
  QStringList entries;
  for (const QAction* action : menu.actions()) {
    if (!action->isSeparator()) entries << action->text().section(QLatin1Char('\t'), 0, 0);
  }
  return entries;
}

}  // namespace

class ToolkitTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    gui_testing::SetUpApplication();
    QApplication::setStyle(new ButtonIconsStyle(QApplication::style()));
  }
  void init() { QVERIFY(gui_testing::Open(boxes_, window_)); }
  void cleanup() { gui_testing::CloseAndCheck(boxes_, window_); }

  void contextMenus_data();
  void contextMenus();
  void theMessageBoxButtonReadsChineseWithoutAPicture();

 private:
  std::unique_ptr<gui_testing::MessageBoxes> boxes_;
  std::unique_ptr<TestWindow> window_;
};

void ToolkitTextsTest::contextMenus_data() {
  const QStringList editing{"撤消(&U)", "重做(&R)", "剪切(&T)", "复制(&C)", "粘贴(&P)", "删除", "全选"};
  QTest::addColumn<QString>("box");
  QTest::addColumn<QStringList>("entries");
  QTest::newRow("a whole-number box") << "编辑框1" << editing;
  QTest::newRow("a read-only box") << "编辑框7" << QStringList{"复制(&C)", "全选"};
  QTest::newRow("the help text") << "编辑框17" << editing;
}

void ToolkitTextsTest::contextMenus() {
  QFETCH(QString, box);
  QFETCH(QStringList, entries);
  // Read-only boxes are disabled until a routine says otherwise.
  window_->form().SetDisabled(box.toStdString(), false);
  QWidget* widget = window_->Named(box.toStdString());
  if (auto* multi = qobject_cast<QTextEdit*>(widget)) widget = multi->viewport();
  // A right click, as the user gives one: the press takes the focus, then the
  // window turns it into the menu's request.
  QTest::mouseClick(widget, Qt::RightButton);
  const QPoint centre = widget->rect().center();
  QContextMenuEvent request(QContextMenuEvent::Mouse, centre, widget->mapToGlobal(centre));
  QApplication::sendEvent(widget, &request);
  QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QCOMPARE(Entries(*menu), entries);
  menu->close();
  ProcessQueuedEvents();
}

void ToolkitTextsTest::theMessageBoxButtonReadsChineseWithoutAPicture() {
  // Without care a box would get the style's picture and the toolkit's word.
  QMessageBox plain(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok);
  QVERIFY(!plain.button(QMessageBox::Ok)->icon().isNull());
  // The box's shape, button included, is checked as it is answered, and
  // cleanup() fails the test on a box of another shape.
  boxes_->Expect(QStringLiteral("请填写正确的年限"));
  window_->ShowMessageBox("请填写正确的年限");
  QVERIFY(boxes_->AllExpectedSeen());
}

QTEST_MAIN(ToolkitTextsTest)
#include "toolkit_texts_test.moc"
