// Typing into a whole-number box: which keys reach it, that each editing
// step fires ContentChanged once, that pastes pass unfiltered, and how the
// text is rewritten when the box loses the focus.
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTestEventList>
#include <memory>

#include "tests/gui/support/fresh_window_test.h"
#include "tests/gui/support/message_boxes.h"
#include "tests/gui/support/test_window.h"

using gui_testing::ProcessQueuedEvents;
using gui_testing::TestWindow;

namespace {

// 编辑框1 (the borrower's base, at most 5 characters) runs this routine on
// each content change.
constexpr const char* kBox = "编辑框1";
// The run counts in the tests are for this routine alone, so typing elsewhere does not add to them
// unless it sets this routine off.
constexpr const char* kRoutine = "OnBaseOrYearsChanged";

}  // namespace

// The rows of a _data slot feed the slot of the same name, and Qt Test calls init() before each
// row, so no row sees text, focus or run counts left by another.
class WholeNumberInputTest : public gui_testing::FreshWindowTest {
  Q_OBJECT

 private slots:
  // The click gives the box the focus through a real mouse event, and the queued events have to be
  // handled before the focus is compared. ForgetRuns() comes last so that whatever opening the
  // window and clicking set off is not counted as an edit.
  void init() {
    QVERIFY(gui_testing::Open(boxes_, window_));
    box_ = window_->Named<QLineEdit>(kBox);
    QTest::mouseClick(box_, Qt::LeftButton);
    ProcessQueuedEvents();
    QCOMPARE(window_->FocusName(), QString::fromUtf8(kBox));
    window_->ForgetRuns();
  }

  void typing_data();
  void typing();
  void inputMethodCommits_data();
  void inputMethodCommits();
  void leavingTheBox_data();
  void leavingTheBox();
  void aRoutineWriteFiresOnce();
  void deleteCarryingItsText();
  void dropsAreRefused_data();
  void dropsAreRefused();

 private:
  // Belongs to the window; init() fetches it again for each row, because the window is opened anew
  // and an older pointer would no longer be valid.
  QLineEdit* box_ = nullptr;
};

// An empty clipboard column leaves the clipboard as it is. The changes column is the number of
// runs of kRoutine, which counts editing steps and not characters.
void WholeNumberInputTest::typing_data() {
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QTestEventList>("events");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("changes");

  QTestEventList digits;
  digits.addKeyClicks("5000");
  QTest::newRow("digits") << "" << digits << "5000" << 4;

  // Seven keys are sent, but only 1, 2 and 3 pass; a dropped key must not fire, hence three
  // changes.
  QTestEventList letters;
  letters.addKeyClicks("1a2 b.3");
  QTest::newRow("letters, spaces and points are dropped") << "" << letters << "123" << 3;

  QTestEventList minus;
  minus.addKeyClicks("1-2-");
  QTest::newRow("a minus anywhere") << "" << minus << "1-2-" << 4;

  // The sixth and seventh keys find the box full and fire nothing, so five changes.
  QTestEventList tooLong;
  tooLong.addKeyClicks("1234567");
  QTest::newRow("at most five characters") << "" << tooLong << "12345" << 5;

  // Three digits make three changes, and Backspace leaves "12" as the fourth. Left only moves the
  // caret between 1 and 2, so Delete takes the 2 as the fifth.
  QTestEventList deleting;
  deleting.addKeyClicks("123");
  deleting.addKeyClick(Qt::Key_Backspace);
  deleting.addKeyClick(Qt::Key_Left);
  deleting.addKeyClick(Qt::Key_Delete);
  QTest::newRow("backspace and delete each count") << "" << deleting << "1" << 5;

  QTestEventList nothingToDelete;
  nothingToDelete.addKeyClick(Qt::Key_Backspace);
  QTest::newRow("backspace in an empty box changes nothing") << "" << nothingToDelete << "" << 0;

  // The key 1 is one change and the whole paste one more, however many characters it brings. The
  // result, "12a b", is exactly five characters long, so nothing is cut here.
  QTestEventList paste;
  paste.addKeyClicks("1");
  paste.addKeyClick(Qt::Key_V, Qt::ControlModifier);
  QTest::newRow("a paste is not filtered") << "2a b" << paste << "12a b" << 2;

  // The limit counts characters and not UTF-8 bytes: of six full-width digits the first five stay.
  QTestEventList pasteTooLong;
  pasteTooLong.addKeyClick(Qt::Key_V, Qt::ControlModifier);
  QTest::newRow("a paste is cut to the length") << "１２３４５６" << pasteTooLong << "１２３４５" << 1;

  // Two digits and the cut make three changes; selecting everything changes no text.
  QTestEventList cut;
  cut.addKeyClicks("42");
  cut.addKeyClick(Qt::Key_A, Qt::ControlModifier);
  cut.addKeyClick(Qt::Key_X, Qt::ControlModifier);
  QTest::newRow("cut") << "" << cut << "" << 3;

  // The text goes "4", "42", "4" and back to "42": an undo is a change like any other, which makes
  // four.
  QTestEventList undo;
  undo.addKeyClicks("42");
  undo.addKeyClick(Qt::Key_Backspace);
  undo.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
  QTest::newRow("undo") << "" << undo << "42" << 4;
}

// The clipboard is filled before the events run, since Ctrl+V reads it at that moment. The text is
// compared both in the widget and in the form, because the routines work on the form's copy and
// the two must agree.
void WholeNumberInputTest::typing() {
  QFETCH(QString, clipboard);
  QFETCH(QTestEventList, events);
  QFETCH(QString, text);
  QFETCH(int, changes);
  if (!clipboard.isEmpty()) QApplication::clipboard()->setText(clipboard);
  events.simulate(box_);
  ProcessQueuedEvents();
  QCOMPARE(box_->text(), text);
  QCOMPARE(QString::fromStdString(window_->form().Text(kBox)), text);
  QCOMPARE(window_->OuterRuns(kRoutine), changes);
}

void WholeNumberInputTest::inputMethodCommits_data() {
  QTest::addColumn<QString>("commit");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("changes");
  QTest::newRow("full-width digits are dropped") << "１２３"
                                                 << "" << 0;
  QTest::newRow("a full-width minus is dropped") << "－"
                                                 << "" << 0;
  QTest::newRow("ASCII digits pass in one step") << "12"
                                                 << "12" << 1;
  // The filter judges each character of the commit: the 1 and the ASCII minus stay, the full-width
  // 2 goes. What is left arrives as one step, so one change.
  QTest::newRow("only what passes of a mixed commit") << "1２-"
                                                      << "1-" << 1;
}

// A commit string reaches the box as a whole and not as key presses, so a filter on key events
// alone would miss it. Sending the event directly needs no input method on the machine.
void WholeNumberInputTest::inputMethodCommits() {
  QFETCH(QString, commit);
  QFETCH(QString, text);
  QFETCH(int, changes);
  QInputMethodEvent event;
  event.setCommitString(commit);
  QApplication::sendEvent(box_, &event);
  ProcessQueuedEvents();
  QCOMPARE(box_->text(), text);
  QCOMPARE(window_->OuterRuns(kRoutine), changes);
}

// The changes column adds up the edits and the rewriting on leaving, if there is one: "5000" is
// four keys and no rewrite, "007" three keys and one rewrite to "7", so both give four.
void WholeNumberInputTest::leavingTheBox_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("changes");
  QTest::newRow("a plain number is kept") << "5000"
                                          << ""
                                          << "5000" << 4;
  QTest::newRow("leading zeros go") << "007"
                                    << ""
                                    << "7" << 4;
  QTest::newRow("zero becomes empty") << "0"
                                      << ""
                                      << "" << 2;
  QTest::newRow("a lone minus becomes empty") << "-"
                                              << ""
                                              << "" << 2;
  // The minus is a key the box accepts anywhere, so all four keys count; leaving then keeps only
  // the 12 before it, the fifth change.
  QTest::newRow("reading stops at a second minus") << "12-3"
                                                   << ""
                                                   << "12" << 5;
  // The paste brings in the space and the letter unfiltered. On leaving, the leading space is
  // skipped and reading ends at the x, which leaves "8": one change for the paste, one for the
  // rewrite.
  QTest::newRow("a pasted text is read as a number") << ""
                                                     << " 8x"
                                                     << "8" << 2;
  // Full-width digits can enter only by a paste, and on leaving they empty the box like a text
  // without digits.
  QTest::newRow("full-width digits read as no number") << ""
                                                       << "１２"
                                                       << "" << 2;
}

// In the rows shown either typed or pasted is empty, and keyClicks() with an empty text sends
// nothing. Tab is sent as a real key, so the rewriting is set off by the loss of focus itself and
// not by a call from the test.
void WholeNumberInputTest::leavingTheBox() {
  QFETCH(QString, typed);
  QFETCH(QString, pasted);
  QFETCH(QString, text);
  QFETCH(int, changes);
  QTest::keyClicks(box_, typed);
  if (!pasted.isEmpty()) {
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(box_, Qt::Key_V, Qt::ControlModifier);
  }
  ProcessQueuedEvents();
  QTest::keyClick(box_, Qt::Key_Tab);
  ProcessQueuedEvents();
  // Shows that the focus really left the box; otherwise an unchanged text such as "5000" would
  // prove nothing.
  QCOMPARE(window_->FocusName(), QStringLiteral("编辑框3"));
  QCOMPARE(box_->text(), text);
  QCOMPARE(QString::fromStdString(window_->form().Text(kBox)), text);
  QCOMPARE(window_->OuterRuns(kRoutine), changes);
}

void WholeNumberInputTest::aRoutineWriteFiresOnce() {
  // Choosing joint ownership writes "0" into 编辑框2: one change, none more
  // from the widget that shows it.
  QTest::mouseClick(window_->Named("单选框1"), Qt::LeftButton);
  ProcessQueuedEvents();
  QCOMPARE(window_->Named<QLineEdit>("编辑框2")->text(), QStringLiteral("0"));
  QCOMPARE(window_->OuterRuns("OnJointOwnershipClicked"), 1);
  QCOMPARE(window_->OuterRuns(kRoutine), 0);
  // The caret stays where the user left it when a write changes nothing.
  QTest::mouseClick(box_, Qt::LeftButton);
  ProcessQueuedEvents();
  QTest::keyClicks(box_, "123");
  // Position 1 is neither end of "123". Setting the widget's text again would move the caret to 3,
  // so a needless rewrite would show.
  box_->setCursorPosition(1);
  window_->form().SetText(kBox, "123");
  QCOMPARE(box_->cursorPosition(), 1);
}

// The X server sends Delete with the text DEL, which is no typed character:
// the key must still delete.
void WholeNumberInputTest::deleteCarryingItsText() {
  // Left puts the caret between 1 and 2, so Delete has the 2 to remove. Two typed digits and one
  // deletion give the three runs expected at the end.
  QTest::keyClicks(box_, "12");
  QTest::keyClick(box_, Qt::Key_Left);
  // Built by hand to choose the text the event carries. A box that judged the key by this text
  // would drop it as a character that is no digit.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
  QApplication::sendEvent(box_, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
  QApplication::sendEvent(box_, &release);
  ProcessQueuedEvents();
  QCOMPARE(box_->text(), QStringLiteral("1"));
  QCOMPARE(QString::fromStdString(window_->form().Text(kBox)), QStringLiteral("1"));
  QCOMPARE(window_->OuterRuns(kRoutine), 3);
}

void WholeNumberInputTest::dropsAreRefused_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("dropped");
  QTest::addColumn<QString>("routine");
  // A dropped text would never be normalised or judged: the box never had
  // the focus to lose.
  QTest::newRow("an exponent into a base") << "编辑框3"
                                           << "1e5"
                                           << "OnPersonalInputChanged";
  QTest::newRow("letters into the price") << "编辑框6"
                                          << "abc"
                                          << "OnPriceOrRatioChanged";
}

void WholeNumberInputTest::dropsAreRefused() {
  QFETCH(QString, box);
  QFETCH(QString, dropped);
  QFETCH(QString, routine);
  auto* target = window_->Named<QLineEdit>(box.toStdString());
  // The events hold only a pointer to this data, so it has to outlive both sends.
  QMimeData data;
  data.setText(dropped);
  const QPoint at = target->rect().center();
  // A drag enters a widget before it drops on it, so the target gets both events in that order and
  // may refuse at either.
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  ProcessQueuedEvents();
  QVERIFY(!drop.isAccepted());
  QCOMPARE(target->text(), QString());
  QCOMPARE(window_->OuterRuns(routine.toStdString()), 0);
  // The focus is still where init() put it, so the target never had it.
  QCOMPARE(window_->FocusName(), QString::fromUtf8(kBox));
}

QTEST_MAIN(WholeNumberInputTest)
#include "whole_number_input_test.moc"
