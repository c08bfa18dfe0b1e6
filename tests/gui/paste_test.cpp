// What the clipboard and drops can put into a box: nothing from a clipboard
// without text (a fresh X session has no clipboard owner at all), plain text
// otherwise, and never more than the box's input limit, whatever the path.
// The boxes are the window's own help box and base box, in a small window
// of their own whose routines count the content changes.
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTestEventList>
#include <QTextEdit>
#include <array>
#include <memory>

#include "platform/qt/control_widgets.h"
#include "platform/qt/form_view.h"
#include "tests/gui/support/test_window.h"
#include "window/layout.h"

using platform::ControlSpec;
using platform::kEditInputLimit;

namespace {

// The first two names are looked up in the built-in layout by Real(), so they have to match its
// spelling exactly.
constexpr const char* kHelp = "编辑框17";
constexpr const char* kNumber = "编辑框1";
constexpr const char* kPlain = "文字框";  // a single-line box without a limit of its own

// One counter per box: 0 for the help box, 1 for the base box, 2 for the plain one. They are
// global because a routine is handed nothing but the form.
std::array<int, 3> counted{};

// The box's number is part of the function itself, which gives each binding below a routine of its
// own.
template <int Box>
void CountChange(platform::Form&) {
  ++counted[Box];
}

// Returns a copy, so SmallLayout() can alter it without touching the built-in layout. A name that
// is not found gives an empty spec.
ControlSpec Real(std::string_view name) {
  for (const ControlSpec& spec : window::BuiltInLayout().controls) {
    if (spec.name == name) return spec;
  }
  return {};
}

// Builds the layout on the first call and keeps it for the whole run, so every view that init()
// opens uses the same three controls and bindings.
const platform::Layout& SmallLayout() {
  static const std::array<ControlSpec, 3> controls = [] {
    ControlSpec help = Real(kHelp);
    // The box's container is not part of this small window, so the help box is placed on the
    // window directly.
    help.container = {};
    ControlSpec number = Real(kNumber);
    number.rect = {200, 20, 66, 23};
    // The plain box starts as a copy of the base box and then loses what restricts that one: the
    // kind of input and the maximum length.
    ControlSpec plain = number;
    plain.name = kPlain;
    plain.input = platform::InputKind::Normal;
    plain.maxLength = 0;
    plain.rect = {200, 60, 66, 23};
    plain.tabOrder = 2;
    return std::array{help, number, plain};
  }();
  // The template arguments have to agree with the slots that Changes() picks, or a test would read
  // another box's count.
  static const std::array<platform::Binding, 3> bindings{{
      {kHelp, platform::Event::ContentChanged, "CountHelp", CountChange<0>},
      {kNumber, platform::Event::ContentChanged, "CountNumber", CountChange<1>},
      {kPlain, platform::Event::ContentChanged, "CountPlain", CountChange<2>},
  }};
  static const platform::Layout layout{{"粘贴", 320, 200}, controls, bindings};
  return layout;
}

// Any name other than the help box and the base box is taken for the plain box.
int Changes(const QString& box) {
  const int slot = box == kHelp ? 0 : box == kNumber ? 1 : 2;
  return counted[slot];
}

enum class Clipboard { Empty, ImageOnly, CustomFormatOnly };
enum class Path { CtrlV, ShiftInsert, ContextMenu, Drop };

// The data is allocated for the caller to place: the clipboard takes ownership in setMimeData(),
// while the drop case keeps it in a unique_ptr. For Clipboard::Empty neither branch applies and
// the object offers no format at all.
QMimeData* Offered(Clipboard kind) {
  auto* data = new QMimeData;
  if (kind == Clipboard::ImageOnly) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    data->setImageData(image);
  } else if (kind == Clipboard::CustomFormatOnly) {
    data->setData(QStringLiteral("application/x-loan-test"), QByteArrayLiteral("96688"));
  }
  return data;
}

// The menu item a text area names, or the one a line edit labels Paste in
// the toolkit's language of the moment.
QAction* PasteItem(const QMenu& menu) {
  const QString label = QCoreApplication::translate("QLineEdit", "&Paste");
  for (QAction* action : menu.actions()) {
    // The menu text may carry its shortcut after a tab, so only the part before it is compared:
    // "&Paste\tCtrl+V" becomes "&Paste".
    if (action->objectName() == QStringLiteral("edit-paste") || action->text().section(u'\t', 0, 0) == label) {
      return action;
    }
  }
  return nullptr;
}

}  // namespace

// Qt Test stores column values in QVariants, which needs both enums registered, outside any
// namespace and before their first use in a table.
Q_DECLARE_METATYPE(Clipboard)
Q_DECLARE_METATYPE(Path)

class PasteTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { gui_testing::SetUpApplication(); }
  void init();
  void cleanup() {
    // The view goes first, so no box is left to react when the clipboard is cleared; clearing it
    // keeps one row's data from reaching the next.
    view_.reset();
    QApplication::clipboard()->clear();
  }

  void nothingWithoutText_data();
  void nothingWithoutText();
  void plainTextFiresOnce_data();
  void plainTextFiresOnce();
  void inputStopsAtTheLimit_data();
  void inputStopsAtTheLimit();
  void aRoutineWriteIsNotLimited();

 private:
  QWidget* Box(const QString& name) const { return view_->findChild<QWidget*>(name); }
  // Where a box takes keys and drops: a text area's viewport.
  QWidget* Surface(const QString& name) const {
    auto* multi = qobject_cast<QTextEdit*>(Box(name));
    return multi != nullptr ? multi->viewport() : Box(name);
  }
  void Focus(const QString& name);
  // Reads the form's text, not the widget's, so a test also sees that the input reached the form.
  // Line breaks come back from here as "\r\n".
  QString Text(const QString& name) const { return QString::fromStdString(view_->form().Text(name.toStdString())); }

  std::unique_ptr<platform::qt::FormView> view_;
};

// Runs before every row, so each starts with a new window. The counters are cleared last, after
// queued events have run, so that changes from opening the window are not counted.
void PasteTest::init() {
  view_ = std::make_unique<platform::qt::FormView>(SmallLayout());
  view_->Open();
  QVERIFY(QTest::qWaitForWindowActive(view_.get()));
  gui_testing::ProcessQueuedEvents();
  counted.fill(0);
}

void PasteTest::Focus(const QString& name) {
  QWidget* box = Box(name);
  // A line edit selects its whole text when Tab brings the focus, and a paste would then replace
  // it; the mouse reason avoids that.
  box->setFocus(Qt::MouseFocusReason);
  gui_testing::ProcessQueuedEvents();
  QVERIFY(box->hasFocus());
  // Puts the caret after the last character, so that what follows is appended. In a text area End
  // alone stops at the end of the line, hence Ctrl+End there.
  QTest::keyClick(box, Qt::Key_End, qobject_cast<QTextEdit*>(box) ? Qt::ControlModifier : Qt::NoModifier);
}

// Every box is combined with every clipboard and path, 3 x 3 x 4 = 36 rows, less the 2 x 3 drops
// on single-line boxes, which leaves 30.
void PasteTest::nothingWithoutText_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<Clipboard>("clipboard");
  QTest::addColumn<Path>("path");
  const std::pair<const char*, Clipboard> clipboards[] = {{"no data", Clipboard::Empty},
                                                          {"an image", Clipboard::ImageOnly},
                                                          {"a format of its own", Clipboard::CustomFormatOnly}};
  const std::pair<const char*, Path> paths[] = {{"Ctrl+V", Path::CtrlV},
                                                {"Shift+Insert", Path::ShiftInsert},
                                                {"the menu's Paste", Path::ContextMenu},
                                                {"a drop", Path::Drop}};
  for (const char* box : {kHelp, kNumber, kPlain}) {
    for (const auto& [clipboardName, clipboard] : clipboards) {
      for (const auto& [pathName, path] : paths) {
        // The single-line boxes refuse every drop (see whole_number_input_test).
        if (path == Path::Drop && box != kHelp) continue;
        QTest::addRow("%s, %s, %s", box, clipboardName, pathName) << QString::fromUtf8(box) << clipboard << path;
      }
    }
  }
}

void PasteTest::nothingWithoutText() {
  QFETCH(QString, box);
  QFETCH(Clipboard, clipboard);
  QFETCH(Path, path);
  Focus(box);
  const QString before = Text(box);
  switch (path) {
    case Path::CtrlV:
      QApplication::clipboard()->setMimeData(Offered(clipboard));
      QTest::keyClick(Box(box), Qt::Key_V, Qt::ControlModifier);
      break;
    case Path::ShiftInsert:
      QApplication::clipboard()->setMimeData(Offered(clipboard));
      QTest::keyClick(Box(box), Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case Path::ContextMenu: {
      QApplication::clipboard()->setMimeData(Offered(clipboard));
      auto* multi = qobject_cast<QTextEdit*>(Box(box));
      const std::unique_ptr<QMenu> menu(multi != nullptr
                                            ? multi->createStandardContextMenu()
                                            : qobject_cast<QLineEdit*>(Box(box))->createStandardContextMenu());
      QAction* paste = PasteItem(*menu);
      QVERIFY(paste != nullptr);
      // The item has to be greyed out, and the direct call below must do nothing either, so the
      // refusal does not rest on the menu alone.
      QVERIFY(!paste->isEnabled());
      // What the item would run, had it been offered.
      if (multi != nullptr) {
        multi->paste();
      } else {
        qobject_cast<QLineEdit*>(Box(box))->paste();
      }
      break;
    }
    case Path::Drop: {
      // No clipboard takes this data over, so the test owns it and keeps it alive through all
      // three events.
      const std::unique_ptr<QMimeData> data(Offered(clipboard));
      const QPoint at = Surface(box)->rect().center();
      // The events follow the order of a real drag: enter, move, drop.
      QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(Surface(box), &enter);
      QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(Surface(box), &move);
      QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(Surface(box), &drop);
      // An unaccepted drop tells the source that nothing was taken.
      QVERIFY(!drop.isAccepted());
      break;
    }
  }
  // Queued work has to run before the count is read; otherwise a change still waiting in the queue
  // would pass for none.
  gui_testing::ProcessQueuedEvents();
  QCOMPARE(Text(box), before);
  QCOMPARE(Changes(box), 0);
}

// "text" is what the clipboard offers and "added" what the form must gain. Both "\n" and "\r\n"
// end up as a single "\r\n". An empty "html" means that no formatted version is offered.
void PasteTest::plainTextFiresOnce_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<Path>("path");
  QTest::addColumn<QString>("html");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("added");
  const QString html = QStringLiteral("<b>粗</b>");
  QTest::newRow("help box, Ctrl+V, lines") << kHelp << Path::CtrlV << ""
                                           << "拨打\n96688"
                                           << "拨打\r\n96688";
  QTest::newRow("help box, Ctrl+V, Windows lines") << kHelp << Path::CtrlV << ""
                                                   << "a\r\nb"
                                                   << "a\r\nb";
  QTest::newRow("help box, Shift+Insert, formatted") << kHelp << Path::ShiftInsert << html << "粗"
                                                     << "粗";
  QTest::newRow("help box, the menu's Paste") << kHelp << Path::ContextMenu << ""
                                              << "一号键"
                                              << "一号键";
  QTest::newRow("help box, a drop, formatted") << kHelp << Path::Drop << html << "粗"
                                               << "粗";
  QTest::newRow("plain box, Ctrl+V") << kPlain << Path::CtrlV << ""
                                     << "一号键"
                                     << "一号键";
}

void PasteTest::plainTextFiresOnce() {
  QFETCH(QString, box);
  QFETCH(Path, path);
  QFETCH(QString, html);
  QFETCH(QString, text);
  QFETCH(QString, added);
  Focus(box);
  const QString before = Text(box);
  auto* data = new QMimeData;
  data->setText(text);
  // The formatted version is offered beside the plain one, so the box has a real choice between
  // them.
  if (!html.isEmpty()) data->setHtml(html);
  // The clipboard owns the data from here on, whichever path is tested; the drop below merely
  // borrows the same object.
  QApplication::clipboard()->setMimeData(data);
  auto* multi = qobject_cast<QTextEdit*>(Box(box));
  switch (path) {
    case Path::CtrlV:
      QTest::keyClick(Box(box), Qt::Key_V, Qt::ControlModifier);
      break;
    case Path::ShiftInsert:
      QTest::keyClick(Box(box), Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case Path::ContextMenu: {
      // multi is null for the single-line box, so rows with the menu or a drop have to name the
      // help box.
      const std::unique_ptr<QMenu> menu(multi->createStandardContextMenu());
      QAction* paste = PasteItem(*menu);
      QVERIFY(paste != nullptr && paste->isEnabled());
      paste->trigger();
      break;
    }
    case Path::Drop: {
      // Dropped where the caret is: after the last character.
      const QPoint at = multi->cursorRect().center();
      QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(multi->viewport(), &enter);
      QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(multi->viewport(), &move);
      QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(multi->viewport(), &drop);
      break;
    }
  }
  gui_testing::ProcessQueuedEvents();
  QCOMPARE(Text(box), before + added);
  // One paste or drop has to count as one change, even when it brings in several lines.
  QCOMPARE(Changes(box), 1);
  // Had the <b> of the offered HTML survived, the text area would write it out as this font
  // weight.
  if (multi != nullptr) QVERIFY(!multi->toHtml().contains(QStringLiteral("font-weight:700")));
}

void PasteTest::inputStopsAtTheLimit_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("filled");  // characters a routine wrote first
  QTest::addColumn<QTestEventList>("events");
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QString>("commit");
  QTest::addColumn<QString>("kept");  // what is left of the filling
  QTest::addColumn<QString>("added");
  QTest::addColumn<int>("changes");
  // The filler is made of the same letter that the test writes through the form, so its first part
  // can stand for what was kept.
  const QString filler(kEditInputLimit, u'x');
  const QString longText(kEditInputLimit + 100, u'7');
  QTestEventList paste;
  paste.addKeyClick(Qt::Key_V, Qt::ControlModifier);
  QTestEventList typing;
  typing.addKeyClicks("ab");
  QTestEventList enter;
  enter.addKeyClick(Qt::Key_Return);
  QTestEventList replaceAll;
  replaceAll.addKeyClick(Qt::Key_A, Qt::ControlModifier);
  replaceAll.addKeyClick(Qt::Key_V, Qt::ControlModifier);
  const QTestEventList none;

  // Three characters fit, so "12345" is cut to "123".
  QTest::newRow("help: a paste, cut to what fits") << kHelp << kEditInputLimit - 3 << paste << "12345"
                                                   << "" << filler.left(kEditInputLimit - 3) << "123" << 1;
  QTest::newRow("help: a long paste into an empty box") << kHelp << 0 << paste << longText << ""
                                                        << "" << longText.left(kEditInputLimit) << 1;
  // With room for three, "1" takes one and the line break two, so "23" is dropped.
  QTest::newRow("help: a line break counts two") << kHelp << kEditInputLimit - 3 << paste << "1\n23"
                                                 << "" << filler.left(kEditInputLimit - 3) << "1\r\n"
                                                 << 1;
  // The character takes two UTF-16 units and there is room for one, so none of it goes in and no
  // change is reported.
  QTest::newRow("help: a surrogate pair is not split") << kHelp << kEditInputLimit - 1 << paste << "𝟙"
                                                       << "" << filler.left(kEditInputLimit - 1) << "" << 0;
  QTest::newRow("help: keys into a box with room for one") << kHelp << kEditInputLimit - 1 << typing << ""
                                                           << "" << filler.left(kEditInputLimit - 1) << "a" << 1;
  // Enter adds "\r\n", two characters where one fits, so the key does nothing.
  QTest::newRow("help: Enter needs room for a line break") << kHelp << kEditInputLimit - 1 << enter << ""
                                                           << "" << filler.left(kEditInputLimit - 1) << "" << 0;
  QTest::newRow("help: an input method commits what fits")
      << kHelp << kEditInputLimit - 2 << none << ""
      << "一二三" << filler.left(kEditInputLimit - 2) << "一二" << 1;
  // The selected text is about to go and does not count against the limit, so a full box can still
  // be pasted over.
  QTest::newRow("help: a paste over the whole full box") << kHelp << kEditInputLimit << replaceAll << "甲乙"
                                                         << ""
                                                         << ""
                                                         << "甲乙" << 1;
  QTest::newRow("plain box: a long paste") << kPlain << 0 << paste << longText << ""
                                           << "" << longText.left(kEditInputLimit) << 1;
  QTest::newRow("plain box: keys into a full box") << kPlain << kEditInputLimit << typing << ""
                                                   << "" << filler << "" << 0;
  // The base box stops at five characters, long before the general limit.
  QTest::newRow("whole number: its own limit") << kNumber << 0 << paste << longText << ""
                                               << ""
                                               << "77777" << 1;
}

void PasteTest::inputStopsAtTheLimit() {
  QFETCH(QString, box);
  QFETCH(int, filled);
  QFETCH(QTestEventList, events);
  QFETCH(QString, clipboard);
  QFETCH(QString, commit);
  QFETCH(QString, kept);
  QFETCH(QString, added);
  QFETCH(int, changes);
  view_->form().SetText(box.toStdString(), std::string(static_cast<std::size_t>(filled), 'x'));
  // Cleared after the filling, so that the count is about the input that follows.
  counted.fill(0);
  Focus(box);
  // An empty column means that the row does not paste, and the clipboard stays as cleanup() left
  // it.
  if (!clipboard.isEmpty()) QApplication::clipboard()->setText(clipboard);
  events.simulate(Box(box));
  if (!commit.isEmpty()) {
    // An input method delivers finished text in an event of its own and not as key presses, so
    // this path needs its own check of the limit.
    QInputMethodEvent input;
    input.setCommitString(commit);
    QApplication::sendEvent(Box(box), &input);
  }
  gui_testing::ProcessQueuedEvents();
  // Lengths come first, so that a wrong cut fails with two numbers before the very long strings
  // are compared.
  QCOMPARE(Text(box).size(), kept.size() + added.size());
  QCOMPARE(Text(box), kept + added);
  QCOMPARE(Changes(box), changes);
}

// The limit holds for what the user puts in, not for what the program writes: text 100 characters
// over it has to arrive whole.
void PasteTest::aRoutineWriteIsNotLimited() {
  const std::string longText(static_cast<std::size_t>(kEditInputLimit) + 100, '8');
  view_->form().SetText(kHelp, longText);
  // Read from the widget itself, since the form's copy would not show whether the box had cut the
  // text.
  QCOMPARE(platform::qt::MultilineText(*Box(kHelp)), longText);
}

// The data tables and tests above run as slots under the main() generated here; the .moc include
// serves the Q_OBJECT class defined in this source file.
QTEST_MAIN(PasteTest)
#include "paste_test.moc"
