// The window the view builds from the layout: where each widget stands, what
// lies on top, borders, colours, fonts, the labels that name the boxes, the
// lists, the picture and the window's own properties.
#include "window/layout.h"

#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextEdit>
#include <memory>

#include "platform/qt/colours.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/fonts.h"
#include "platform/qt/jpeg_picture.h"
#include "platform/qt/window_placement.h"
#include "tests/gui/support/fresh_window_test.h"
#include "tests/gui/support/message_boxes.h"
#include "tests/gui/support/test_window.h"

using gui_testing::TestWindow;

namespace {

// Draws the text as a label draws its line (left-aligned, vertically
// centred) without clipping, and tells whether any ink falls outside.
bool InkOutside(const QFont& font, const QString& text, QSize room) {
  // The margin gives overhanging ink somewhere to land; without it the image's own edge would cut
  // the text off and nothing could be found outside.
  constexpr int kMargin = 20;
  QImage image(room + QSize(2 * kMargin, 2 * kMargin), QImage::Format_RGB32);
  // A new QImage holds uninitialised memory, and the scan below takes a pixel of any other colour
  // than white for ink.
  image.fill(Qt::white);
  {
    // The painter lives in a block of its own so that it has finished with the image before the
    // pixels are read.
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(kMargin, kMargin), room), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text);
  }
  const QRect inside(QPoint(kMargin, kMargin), room);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Pale antialiased edge pixels count as ink too, so a glyph that spills over by a fraction
      // of a pixel is found.
      if (!inside.contains(x, y) && image.pixel(x, y) != qRgb(255, 255, 255)) return true;
    }
  }
  return false;
}

}  // namespace
using platform::ControlKind;
using platform::qt::ToQString;

// The tests look at window_, which comes from the base class, and compare its widgets with the
// layout's own specs or with literal values. A slot ending in _data fills the table for the slot
// it is named after, which Qt Test then runs once for each row.
class LayoutTest : public gui_testing::FreshWindowTest {
  Q_OBJECT

 private slots:

  void everyControlIsAWidgetOfItsContainer_data();
  void everyControlIsAWidgetOfItsContainer();
  void positionOnTheWindow_data();
  void positionOnTheWindow();
  void theFirstInTheListLiesOnTop();
  void borders_data();
  void borders();
  void lineBordersAreBlack_data();
  void lineBordersAreBlack();
  void colours_data();
  void colours();
  void captionsFitAndHaveEveryGlyph();
  void fonts_data();
  void fonts();
  void aMissingGlyphReplacesTheWholeFace();
  void coverageIsTheFirstFacesAlone();
  void labelsNameTheirBoxes_data();
  void labelsNameTheirBoxes();
  void listsOpenBelowWithEveryItem();
  void retirementItemsArePixelTaller();
  void listsOfOneColourKeepTheirOwnState();
  void helpTextShowsAsLines();
  void pictureFillsTheInnerArea();
  void damagedPicturesAreErrors_data();
  void damagedPicturesAreErrors();
  void windowProperties();
  void centredByWholeNumberDivision_data();
  void centredByWholeNumberDivision();
};

// The rows come from the built-in layout itself, so a control added there is tested without a
// change here.
void LayoutTest::everyControlIsAWidgetOfItsContainer_data() {
  QTest::addColumn<QString>("control");
  for (const platform::ControlSpec& spec : window::BuiltInLayout().controls) {
    const QString name = ToQString(spec.name);
    QTest::newRow(qPrintable(name)) << name;
  }
}

void LayoutTest::everyControlIsAWidgetOfItsContainer() {
  QFETCH(QString, control);
  const platform::Form& form = window_->form();
  const int i = form.IndexOf(control.toStdString());
  // The index is checked before it is used to ask for the container and the spec.
  QVERIFY(i != platform::kNoControl);
  QWidget* widget = window_->Named(control.toStdString());
  QVERIFY(widget != nullptr);
  const int container = form.ContainerOf(i);
  // A control without a container has to be a direct child of the window; any other has to be a
  // child of its container's widget.
  QWidget* parent = container == platform::kNoControl ? window_.get() : window_->Widget(container);
  QCOMPARE(widget->parentWidget(), parent);
  const platform::Rect& r = form.Spec(i).rect;
  // geometry() is relative to the parent widget, so this also fixes the meaning of the layout's
  // rectangle: it is measured from the container's corner, not the window's.
  QCOMPARE(widget->geometry(), QRect(r.left, r.top, r.width, r.height));
  // isVisible() is true only if every ancestor is shown too, so a hidden container fails the
  // controls inside it.
  QVERIFY(widget->isVisible());
}

// These positions are measured on the window, so a container that stands in the wrong place shows
// up here even though its children's own rectangles are right.
void LayoutTest::positionOnTheWindow_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QPoint>("onWindow");
  QTest::newRow("单选框1") << "单选框1" << QPoint(233, 22);
  QTest::newRow("单选框2") << "单选框2" << QPoint(64, 22);
  QTest::newRow("单选框3") << "单选框3" << QPoint(404, 22);
  QTest::newRow("单选框5 in 分组框2") << "单选框5" << QPoint(64, 215);
  QTest::newRow("编辑框17 in 分组框3") << "编辑框17" << QPoint(628, 21);
  QTest::newRow("图片框1 on the window") << "图片框1" << QPoint(580, 158);
}

void LayoutTest::positionOnTheWindow() {
  QFETCH(QString, control);
  QFETCH(QPoint, onWindow);
  QWidget* widget = window_->Named(control.toStdString());
  // mapTo adds up the offsets of all parents between the widget and the window.
  QCOMPARE(widget->mapTo(window_.get(), QPoint(0, 0)), onWindow);
}

void LayoutTest::theFirstInTheListLiesOnTop() {
  // Among siblings Qt draws later children on top.
  const platform::Form& form = window_->form();
  // Wrong pairs are gathered and compared with an empty list at the end, so one failure names all
  // of them instead of stopping at the first.
  QStringList beneath;
  for (int a = 0; a < form.ControlCount(); ++a) {
    // Starting at a + 1 visits each pair once, with a as the control that comes earlier in the
    // form and so has to lie above b.
    for (int b = a + 1; b < form.ControlCount(); ++b) {
      QWidget* upper = window_->Widget(a);
      QWidget* lower = window_->Widget(b);
      // Stacking order has a meaning only between children of one parent.
      if (upper->parentWidget() != lower->parentWidget()) continue;
      const QObjectList& stack = upper->parentWidget()->children();
      if (stack.indexOf(upper) <= stack.indexOf(lower))
        beneath << upper->objectName() + " beneath " + lower->objectName();
    }
  }
  QCOMPARE(beneath, QStringList{});
}

// The expected words are those that borders() puts together. "both" and "other" are expected by no
// row; they exist to make a failure readable.
void LayoutTest::borders_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("border");
  QTest::newRow("whole number: sunken") << "编辑框1"
                                        << "sunken";
  QTest::newRow("desired amount: sunken") << "编辑框8"
                                          << "sunken";
  QTest::newRow("derived value: line") << "编辑框16"
                                       << "line";
  QTest::newRow("loanable amount: line") << "编辑框7"
                                         << "line";
  QTest::newRow("help text: none") << "编辑框17"
                                   << "none";
  QTest::newRow("picture: line") << "图片框1"
                                 << "line";
}

void LayoutTest::borders() {
  QFETCH(QString, control);
  QFETCH(QString, border);
  QWidget* widget = window_->Named(control.toStdString());
  QString found;
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    // A QLineEdit is not a QFrame and has no line frame of its own, so its thin border is looked
    // for as a QFrame child laid over it.
    const auto lines = edit->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
    // The child counts as the line only if it is the sole frame, plain, one pixel wide and exactly
    // as large as the box. A frameless box with a wrong overlay is therefore reported as "none".
    const bool line = lines.size() == 1 && lines[0]->frameShape() == QFrame::Box &&
                      lines[0]->frameShadow() == QFrame::Plain && lines[0]->lineWidth() == 1 &&
                      lines[0]->geometry() == edit->rect();
    // A sunken box has the line edit's own frame and no child frame. If the two occur together the
    // result is "both", which fails against every row.
    found = edit->hasFrame() ? (lines.isEmpty() ? "sunken" : "both") : (line ? "line" : "none");
  } else if (auto* frame = qobject_cast<QFrame*>(widget)) {
    // The help text and the picture come through here, since QTextEdit and QLabel are both
    // QFrames. A widget that is neither a line edit nor a frame leaves the word empty and fails
    // the comparison.
    const bool line =
        frame->frameShape() == QFrame::Box && frame->frameShadow() == QFrame::Plain && frame->lineWidth() == 1;
    found = frame->frameShape() == QFrame::NoFrame ? "none" : line ? "line" : "other";
  }
  QCOMPARE(found, border);
}

// The edit boxes listed have blue or grey text, so a border that took its colour from the text
// would not come out black.
void LayoutTest::lineBordersAreBlack_data() {
  QTest::addColumn<QString>("control");
  QTest::newRow("blue text: 编辑框7") << "编辑框7";
  QTest::newRow("blue text: 编辑框10") << "编辑框10";
  QTest::newRow("grey text: 编辑框11") << "编辑框11";
  QTest::newRow("picture") << "图片框1";
}

void LayoutTest::lineBordersAreBlack() {
  QFETCH(QString, control);
  QWidget* widget = window_->Named(control.toStdString());
  // The whole window is grabbed, so the box's corner has to be mapped to window coordinates before
  // its pixels can be looked up.
  const QImage shown = window_->grab().toImage();
  const QRect box(widget->mapTo(window_.get(), QPoint(0, 0)), widget->size());
  // Two corners and the middle of the top and left edges are sampled. QRect::bottomRight() is
  // already the last pixel inside the rectangle, so nothing has to be subtracted from it.
  for (const QPoint edge :
       {box.topLeft(), QPoint(box.center().x(), box.top()), QPoint(box.left(), box.center().y()), box.bottomRight()}) {
    QCOMPARE(shown.pixelColor(edge), QColor(Qt::black));
  }
}

// The text role is a column because it differs by widget: edit boxes draw with Text, labels and
// radio boxes with WindowText.
void LayoutTest::colours_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("textRole");
  QTest::addColumn<QColor>("text");
  QTest::addColumn<QColor>("background");
  // The window colour is read from the running application, so these rows do not depend on one
  // desktop theme.
  const QColor window = QApplication::palette().color(QPalette::Window);
  QTest::newRow("loanable amount: blue on white")
      << "编辑框7" << int(QPalette::Text) << QColor(Qt::blue) << QColor(Qt::white);
  QTest::newRow("minimum years: blue on white")
      << "编辑框9" << int(QPalette::Text) << QColor(Qt::blue) << QColor(Qt::white);
  QTest::newRow("loanable years: grey on silver")
      << "编辑框16" << int(QPalette::Text) << QColor(0x80, 0x80, 0x80) << QColor(0xC0, 0xC0, 0xC0);
  QTest::newRow("help text: black on window") << "编辑框17" << int(QPalette::Text) << QColor(Qt::black) << window;
  QTest::newRow("label 标签8: blue") << "标签8" << int(QPalette::WindowText) << QColor(Qt::blue) << window;
  QTest::newRow("label 标签11: blue") << "标签11" << int(QPalette::WindowText) << QColor(Qt::blue) << window;
  QTest::newRow("label 标签9: black") << "标签9" << int(QPalette::WindowText) << QColor(Qt::black) << window;
  QTest::newRow("radio box: black on window") << "单选框4" << int(QPalette::WindowText) << QColor(Qt::black) << window;
}

void LayoutTest::colours() {
  QFETCH(QString, control);
  QFETCH(int, textRole);
  QFETCH(QColor, text);
  QFETCH(QColor, background);
  const int index = window_->form().IndexOf(control.toStdString());
  QWidget* widget = window_->Widget(index);
  // Which palette role holds the background depends on the control's kind, so it is looked up by
  // kind rather than fixed for all rows.
  const QPalette::ColorRole backgroundRole = platform::qt::BackgroundRole(window_->form().Spec(index).kind);
  // The colour group is named because many of these boxes are disabled, and palette().color(role)
  // alone would answer for the group of the widget's current state.
  QCOMPARE(widget->palette().color(QPalette::Active, QPalette::ColorRole(textRole)), text);
  QCOMPARE(widget->palette().color(QPalette::Active, backgroundRole), background);
  // Derived values stay legible while their boxes are disabled.
  if (qobject_cast<QLineEdit*>(widget) != nullptr) {
    QCOMPARE(widget->palette().color(QPalette::Disabled, QPalette::ColorRole(textRole)), text);
  }
}

// For each kind of control with a caption this works out the area the caption may fill, then asks
// two separate things of it: whether the font has all its glyphs, and whether its ink stays within
// that area.
void LayoutTest::captionsFitAndHaveEveryGlyph() {
  const platform::Form& form = window_->form();
  QStringList problems;
  for (int i = 0; i < form.ControlCount(); ++i) {
    const platform::ControlSpec& spec = form.Spec(i);
    QWidget* widget = window_->Widget(i);
    QStringList captions;
    QRect room;
    if (spec.kind == ControlKind::Label) {
      captions << ToQString(spec.text);
      // contentsRect() leaves out the label's frame and margins, where text may not go.
      room = static_cast<QLabel*>(widget)->contentsRect();
    } else if (spec.kind == ControlKind::RadioBox) {
      QStyleOptionButton option;
      // initFrom() copies the widget's state, rectangle and font metrics but not its caption, so
      // the text is set separately before the style is asked for the area beside the radio
      // indicator.
      option.initFrom(widget);
      option.text = ToQString(spec.text);
      captions << option.text;
      room = widget->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, widget);
    } else if (spec.kind == ControlKind::Button) {
      captions << ToQString(spec.text);
      // Four pixels off every side keep the caption clear of the button's edge: a button of 100 by
      // 40 would leave 92 by 32.
      room = widget->rect().adjusted(4, 4, -4, -4);
    } else if (spec.kind == ControlKind::ComboBox) {
      auto* combo = static_cast<QComboBox*>(widget);
      // All items are tried, not just the current one, because any of them can be selected and
      // must then fit the closed box.
      for (int item = 0; item < combo->count(); ++item) captions << combo->itemText(item);
      QStyleOptionComboBox option;
      option.initFrom(combo);
      // The edit field is the part of the box without its frame and arrow, which is where the
      // chosen item is drawn.
      room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    } else {
      // Other kinds, an edit box for one, are passed over.
      continue;
    }
    for (const QString& caption : captions) {
      const QString what = widget->objectName() + " \"" + caption + "\"";
      // The ink test alone would not notice a missing glyph, since the placeholder drawn in its
      // stead may well fit.
      if (!platform::qt::FaceCovers(widget->font(), caption)) problems << what + " lacks a glyph";
      // Only the size is handed on, as InkOutside() places the text in an image of its own.
      if (InkOutside(widget->font(), caption, room.size())) problems << what + " is clipped";
    }
  }
  QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
}

void LayoutTest::fonts_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("pixels");
  QTest::addColumn<bool>("bold");
  QTest::newRow("a label: the default GUI font") << "标签1" << 12 << false;
  QTest::newRow("an edit box: the default GUI font") << "编辑框1" << 12 << false;
  QTest::newRow("loanable amount: bold") << "编辑框7" << 12 << true;
  QTest::newRow("the button: bold, 21 pixels") << "按钮1" << 21 << true;
}

void LayoutTest::fonts() {
  QFETCH(QString, control);
  QFETCH(int, pixels);
  QFETCH(bool, bold);
  const QFont font = window_->Named(control.toStdString())->font();
  // QFontInfo tells which font was really matched, while QFont repeats what was asked for; a
  // missing family would go unnoticed if the QFont were compared.
  const QFontInfo used(font);
  QCOMPARE(used.pixelSize(), pixels);
  QCOMPARE(used.bold(), bold);
  // Simplified forms: a face of the simplified-Chinese set, never a mix.
  QVERIFY2(used.family().endsWith(" CJK SC"), qPrintable(used.family()));
  // Reading "text" as a property works alike for the labels, edit boxes and buttons in the table,
  // without a cast to each type.
  QVERIFY(platform::qt::FaceCovers(font, window_->Named(control.toStdString())->property("text").toString()));
}

// FontFor() is given a face without Han characters and a caption that needs them, and must answer
// with one other face for the whole caption.
void LayoutTest::aMissingGlyphReplacesTheWholeFace() {
  if (!QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans"))) QSKIP("needs a face without Han characters");
  const QFont font = platform::qt::FontFor({"DejaVu Sans", 21, true}, QStringLiteral("贷款计算"));
  QCOMPARE(QFontInfo(font).family(), QStringLiteral("Noto Serif CJK SC"));
  // Without this flag Qt would quietly borrow missing glyphs from further faces, and the caption
  // could become a mixture.
  QVERIFY(font.styleStrategy() & QFont::NoFontMerging);
  QVERIFY(platform::qt::FaceCovers(font, QStringLiteral("贷款计算")));
  // A face that has the glyphs is kept.
  const QFont latin = platform::qt::FontFor({"DejaVu Sans", 21, true}, QStringLiteral("OK"));
  QCOMPARE(QFontInfo(latin).family(), QStringLiteral("DejaVu Sans"));
}

void LayoutTest::coverageIsTheFirstFacesAlone() {
  if (!QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans"))) QSKIP("needs a face without Han characters");
  // Drawn, this font would take the Han characters from another face.
  const QFont merging(QStringLiteral("DejaVu Sans"));
  // This secures the premise: the font may merge, so the answer below shows that FaceCovers() does
  // not count borrowed glyphs.
  QVERIFY(!(merging.styleStrategy() & QFont::NoFontMerging));
  QVERIFY(!platform::qt::FaceCovers(merging, QStringLiteral("贷款计算")));
  QVERIFY(platform::qt::FaceCovers(merging, QStringLiteral("OK")));
}

// Each row pairs a label with the box it has to name; the row's tag is the box.
void LayoutTest::labelsNameTheirBoxes_data() {
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("box");
  QTest::newRow("编辑框1") << "标签"
                           << "编辑框1";
  QTest::newRow("编辑框2") << "标签1"
                           << "编辑框2";
  QTest::newRow("组合框3") << "标签12"
                           << "组合框3";
  QTest::newRow("组合框4") << "标签16"
                           << "组合框4";
  QTest::newRow("编辑框7") << "标签8"
                           << "编辑框7";
  QTest::newRow("编辑框8 (label above)") << "标签9"
                                         << "编辑框8";
  QTest::newRow("编辑框11") << "标签15"
                            << "编辑框11";
  QTest::newRow("编辑框16") << "标签20"
                            << "编辑框16";
}

void LayoutTest::labelsNameTheirBoxes() {
  QFETCH(QString, label);
  QFETCH(QString, box);
  auto* text = window_->Named<QLabel>(label.toStdString());
  QVERIFY(text != nullptr);
  // The buddy is compared by pointer, so it has to be the very widget on the window, not merely
  // one of the same name.
  QCOMPARE(text->buddy(), window_->Named(box.toStdString()));
}

void LayoutTest::listsOpenBelowWithEveryItem() {
  auto* combo = window_->Named<QComboBox>("组合框3");
  QVERIFY(!combo->isEditable());
  // A real click is used instead of showPopup(), so the box's own mouse handling is part of the
  // test.
  QTest::mouseClick(combo, Qt::LeftButton);
  // The list may open a little later than the click returns, so this polls until it is visible or
  // the wait runs out.
  QTRY_VERIFY(combo->view()->isVisible());
  // The open list stands in a popup window of its own, whose geometry is in screen coordinates;
  // hence mapToGlobal() for the box below.
  const QWidget* list = combo->view()->window();
  // One pixel of overlap with the box is allowed: if the box ends at y = 120, a list that starts
  // at 119 still counts as below it.
  QVERIFY(list->geometry().top() >= combo->mapToGlobal(QPoint(0, combo->height())).y() - 1);
  QStringList hidden;
  for (int item = 0; item < combo->count(); ++item) {
    // visualRect() is in viewport coordinates. The whole rectangle has to lie inside, so an item
    // cut by the list's edge counts as hidden.
    const QRect rect = combo->view()->visualRect(combo->model()->index(item, 0));
    if (!combo->view()->viewport()->rect().contains(rect)) hidden << combo->itemText(item);
  }
  QCOMPARE(hidden, QStringList{});
  combo->hidePopup();
  // Opening and closing the list without a choice must leave the box with no item selected.
  QCOMPARE(combo->currentIndex(), -1);
}

void LayoutTest::retirementItemsArePixelTaller() {
  auto* retirement = window_->Named<QComboBox>("组合框3");
  auto* other = window_->Named<QComboBox>("组合框5");
  // A list is shaped as it opens; opened again, it stays as it was.
  for (QComboBox* combo : {retirement, other, retirement}) {
    combo->showPopup();
    QTRY_VERIFY(combo->view()->isVisible());
    combo->hidePopup();
  }
  QListView* tall = qobject_cast<QListView*>(retirement->view());
  QListView* normal = qobject_cast<QListView*>(other->view());
  QVERIFY(tall && normal);
  // The rows are compared with each other rather than with a fixed height, so the test holds for
  // any font: 17 against 16 passes, as does 21 against 20.
  QCOMPARE(tall->sizeHintForRow(0), normal->sizeHintForRow(0) + 1);
}

void LayoutTest::listsOfOneColourKeepTheirOwnState() {
  // Boxes of the same colours share their drawing, each in its own state: a
  // box looks as it does with a palette of its own, which shares nothing.
  auto* box = window_->Named<QComboBox>("组合框1");
  QVERIFY(!box->isEnabled());
  for (const bool enabled : {true, false}) {
    box->setEnabled(enabled);
    const QImage shared = box->grab().toImage();
    QPalette alone = box->palette();
    alone.setColor(QPalette::ToolTipText, QColor(1, 2, 3));  // a role no box draws with
    box->setPalette(alone);
    QCOMPARE(box->grab().toImage(), shared);
  }
}

void LayoutTest::helpTextShowsAsLines() {
  auto* help = window_->Named<QTextEdit>("编辑框17");
  QVERIFY(help != nullptr);
  const QStringList lines = help->toPlainText().split('\n');
  // Five pieces of text with an empty line between neighbours make 5 + 4 = 9 lines.
  QCOMPARE(lines.size(), 9);
  QCOMPARE(lines.first(), QStringLiteral("缴存基数获取方法："));
  QCOMPARE(lines.last(), QStringLiteral("密码：583174"));
  // The whole text stands in the box, none of it scrolled away.
  QVERIFY2(help->document()->size().height() <= help->viewport()->height(),
           qPrintable(QString::number(help->document()->size().height())));
  // With the scroll bar off, text that did not fit would give the user no sign that there is more;
  // this is why the height is checked above.
  QCOMPARE(help->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // Tab has to move on to the next control, not be taken by the text area.
  QVERIFY(help->tabChangesFocus());
  QCOMPARE(help->lineWrapMode(), QTextEdit::WidgetWidth);
}

void LayoutTest::pictureFillsTheInnerArea() {
  auto* picture = window_->Named<QLabel>("图片框1");
  QVERIFY(!picture->pixmap().isNull());
  // The border takes one pixel on every side, so a box of 208 by 329 leaves 206 by 327 for the
  // picture.
  QCOMPARE(picture->contentsRect(), QRect(1, 1, 206, 327));
  QVERIFY(picture->hasScaledContents());
  QFile file(QString::fromLatin1(platform::qt::kPictureResource));
  QVERIFY(file.open(QIODevice::ReadOnly));
  const platform::qt::DecodedPicture decoded = platform::qt::DecodeJpeg(file.readAll());
  QCOMPARE(decoded.error, QString());
  // The picture is ten rows taller than the inner area, so it has to be squeezed to be seen whole;
  // drawn unscaled, it would lose its lowest rows.
  QCOMPARE(decoded.image.size(), QSize(208, 337));
  // Stretched, not cut: the grabbed box shows the picture's bottom row too.
  const QImage shown = picture->grab(picture->contentsRect()).toImage();
  const QImage expected = decoded.image.scaled(206, 327, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  int far = 0;
  // Every fifth pixel of the bottom row is looked at, from 0 to 205, which makes 42 samples.
  for (int x = 0; x < 206; x += 5) {
    const QColor a = shown.pixelColor(x, 326);
    const QColor b = expected.pixelColor(x, 326);
    // The label need not scale exactly as QImage::scaled() does, so lightness may differ by up to
    // 64 of 255, and two samples may differ by more.
    if (std::abs(a.lightness() - b.lightness()) > 64) ++far;
  }
  QVERIFY2(far <= 2, qPrintable(QString::number(far)));
}

void LayoutTest::damagedPicturesAreErrors_data() {
  QTest::addColumn<QByteArray>("data");
  QFile file(QString::fromLatin1(platform::qt::kPictureResource));
  file.open(QIODevice::ReadOnly);
  // The real picture is the raw material for the two rows of damaged data, so that they begin like
  // a proper JPEG and fail further on.
  const QByteArray picture = file.readAll();
  QTest::newRow("empty") << QByteArray();
  QTest::newRow("not a JPEG") << QByteArray("GIF89a, not a JPEG at all");
  QTest::newRow("cut short") << picture.left(picture.size() / 2);
  QByteArray scrambled = picture;
  // The first 600 bytes stay as they are; from there each seventh byte (600, 607, 614 and so on)
  // is overwritten.
  for (qsizetype i = 600; i < scrambled.size(); i += 7) scrambled[i] = char(0xFF);
  QTest::newRow("damaged data") << scrambled;
}

// Both halves matter: a decoder that handed back the part it could read, or failed without saying
// why, would not pass.
void LayoutTest::damagedPicturesAreErrors() {
  QFETCH(QByteArray, data);
  const platform::qt::DecodedPicture decoded = platform::qt::DecodeJpeg(data);
  QVERIFY(decoded.image.isNull());
  QVERIFY(!decoded.error.isEmpty());
}

void LayoutTest::windowProperties() {
  QCOMPARE(window_->windowTitle(),
           QStringLiteral("2015年4月20日新政版，本计算程序只提供住房公积金贷款，可贷额度和年限预测，不作为贷款依据"));
  const Qt::WindowFlags flags = window_->windowFlags();
  QVERIFY(flags & Qt::WindowMinimizeButtonHint);
  QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
  QVERIFY(flags & Qt::WindowCloseButtonHint);
  // Equal minimum and maximum sizes mean that the window cannot be resized.
  QCOMPARE(window_->minimumSize(), window_->maximumSize());
  // The offscreen platform reports a thin frame: the outer rectangle, frame
  // included, is the layout's.
  QTRY_COMPARE(window_->frameGeometry().size(), QSize(809, 525));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QPoint centred = platform::qt::CentredTopLeft(screen, QSize(809, 525));
  QCOMPARE(window_->frameGeometry().top(), centred.y());
  // The offscreen screen is narrower than the window, and the platform keeps
  // windows from standing left of the screen.
  if (screen.width() >= 809) QCOMPARE(window_->frameGeometry().left(), centred.x());
  // QIcon::pixmap() may return less than the size asked for but does not enlarge, so an exact 64
  // by 64 shows that the icon holds an image at least that large.
  QCOMPARE(window_->windowIcon().pixmap(64, 64).size(), QSize(64, 64));
  QStringList defaults;
  // A default or auto-default button could be pressed by Enter from another control, so none may
  // be either.
  for (auto* button : window_->findChildren<QPushButton*>()) {
    if (button->autoDefault()) defaults << button->objectName() + " auto-default";
    if (button->isDefault()) defaults << button->objectName() + " default";
  }
  QCOMPARE(defaults, QStringList{});
}

void LayoutTest::centredByWholeNumberDivision_data() {
  QTest::addColumn<QRect>("screen");
  QTest::addColumn<QPoint>("topLeft");
  // The difference is halved once and the fraction dropped: (1366 - 809) / 2 = 278 and (768 - 525)
  // / 2 = 121. Halving each size first would give 683 - 404 = 279 instead.
  QTest::newRow("1366 x 768") << QRect(0, 0, 1366, 768) << QPoint(278, 121);
  QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << QPoint(555, 277);
  // Negative halves are cut towards zero: -9 / 2 = -4 and -5 / 2 = -2, where rounding down would
  // give -5 and -3.
  QTest::newRow("narrower and lower than the window") << QRect(0, 0, 800, 520) << QPoint(-4, -2);
  // The screen's own left edge is added to the halved difference: (1024 - 809) / 2 = 107, then
  // 1366 more.
  QTest::newRow("a screen placed to the right") << QRect(1366, 0, 1024, 768) << QPoint(1366 + 107, 121);
}

void LayoutTest::centredByWholeNumberDivision() {
  QFETCH(QRect, screen);
  QFETCH(QPoint, topLeft);
  QCOMPARE(platform::qt::CentredTopLeft(screen, QSize(809, 525)), topLeft);
}

// This generates main(). The .moc file is included after it because the Q_OBJECT class is defined
// in this source file and not in a header.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
