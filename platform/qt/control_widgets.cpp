#include "platform/qt/control_widgets.h"

#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <cstdio>

#include "platform/qt/colours.h"
#include "platform/qt/combo_items.h"
#include "platform/qt/fonts.h"
#include "platform/qt/jpeg_picture.h"
#include "platform/qt/multiline_edit.h"
#include "platform/qt/whole_number_edit.h"

namespace platform::qt {

namespace {

// The default face's own line spacing would leave the help text's last lines
// below the box; this spacing fits its nine lines into 120 pixels.
constexpr qreal kMultilineLineHeight = 13;
constexpr qreal kMultilineMargin = 1;

QString ToDisplayLines(std::string_view text) {
  return ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void SetLineHeights(QTextEdit& edit) {
  QTextBlockFormat format;
  format.setLineHeight(kMultilineLineHeight, QTextBlockFormat::FixedHeight);
  QTextCursor cursor(edit.document());
  cursor.select(QTextCursor::Document);
  cursor.mergeBlockFormat(format);
}

void SetMultilineText(QTextEdit& edit, std::string_view text) {
  edit.setPlainText(ToDisplayLines(text));
  SetLineHeights(edit);
  // The spacing is part of the text as shown, not an edit: Undo must not
  // take it back and drop the last lines below the box.
  edit.document()->clearUndoRedoStacks();
}

// A flat one-pixel line drawn over the widget's edge.
void AddLineBorder(QWidget& widget) {
  auto* line = new QFrame(&widget);
  line->setFrameStyle(QFrame::Box | QFrame::Plain);
  line->setLineWidth(1);
  line->setGeometry(widget.rect());
  line->setAttribute(Qt::WA_TransparentForMouseEvents);
  // A frame draws in its foreground role, which a child takes from the box's
  // background role (a base, so the box's text colour) unless told otherwise.
  line->setForegroundRole(QPalette::WindowText);
  QPalette palette = line->palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::WindowText, Qt::black);
  }
  line->setPalette(palette);
}

// A caption whose ink would run past its label by a pixel or two (the layout
// measured it in another face) gets its characters set a little closer.
void FitCaption(QLabel& label) {
  constexpr qreal kStep = 0.1;
  constexpr qreal kTightest = -1.0;
  const int room = label.contentsRect().width();
  const auto fits = [&](const QFontMetrics& metrics) { return metrics.tightBoundingRect(label.text()).right() < room; };
  // Most captions fit as they are: one measure in the label's own face.
  if (fits(label.fontMetrics())) return;
  QFont font = label.font();
  for (qreal spacing = -kStep; spacing >= kTightest; spacing -= kStep) {
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    if (fits(QFontMetrics(font))) break;
  }
  label.setFont(font);
}

QWidget* CreateEditBox(const ControlSpec& spec, const ControlState& state, QWidget* parent) {
  if (spec.multiline) {
    auto* edit = new MultilineEdit(MaxInputLength(spec), parent);
    edit->setAcceptRichText(false);
    edit->setTabChangesFocus(true);
    edit->setFrameShape(QFrame::NoFrame);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setLineWrapMode(QTextEdit::WidgetWidth);
    // Looking for a word boundary first costs the toolkit a scan of the whole
    // rest of an unbroken run for every line it wraps: a full box of digits
    // took about a sixth of a second on each key here. The help text wraps
    // the same either way.
    edit->setWordWrapMode(QTextOption::WrapAnywhere);
    edit->document()->setDocumentMargin(kMultilineMargin);
    SetMultilineText(*edit, state.text);
    return edit;
  }
  QLineEdit* edit = spec.input == InputKind::WholeNumber ? new WholeNumberEdit(parent) : new QLineEdit(parent);
  edit->setText(ToQString(state.text));
  edit->setReadOnly(spec.input == InputKind::ReadOnly);
  edit->setMaxLength(MaxInputLength(spec));
  edit->setAlignment((spec.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
  edit->setFrame(spec.border == Border::Sunken);
  // Text reaches a box only by typing or pasting while it has the focus, so
  // that leaving it always normalises and judges what it holds.
  edit->setAcceptDrops(false);
  return edit;
}

QWidget* CreateComboBox(const ControlSpec& spec, const ControlState& state, QWidget* parent) {
  auto* combo = new ListBox(spec.extraItemHeight, parent);
  combo->setEditable(false);
  for (const ComboItem& item : spec.items) combo->addItem(ToQString(item.caption), item.value);
  combo->setCurrentIndex(state.selection);
  return combo;
}

QWidget* CreatePicture(QWidget* parent) {
  auto* picture = new QLabel(parent);
  picture->setFrameStyle(QFrame::Box | QFrame::Plain);
  picture->setLineWidth(1);
  picture->setScaledContents(true);
  QFile file(QString::fromLatin1(kPictureResource));
  const DecodedPicture decoded = file.open(QIODevice::ReadOnly) ? DecodeJpeg(file.readAll()) : DecodedPicture{};
  if (decoded.image.isNull()) {
    const QString why = decoded.error.isEmpty() ? file.errorString() : decoded.error;
    std::fprintf(stderr, "%s: %s\n", kPictureResource, qPrintable(why));
  } else {
    picture->setPixmap(QPixmap::fromImage(decoded.image));
    picture->setAccessibleName(QString::fromUtf8(kPictureText));
  }
  return picture;
}

QWidget* CreateWidget(const ControlSpec& spec, const ControlState& state, QWidget* parent) {
  switch (spec.kind) {
    case ControlKind::EditBox:
      return CreateEditBox(spec, state, parent);
    case ControlKind::ComboBox:
      return CreateComboBox(spec, state, parent);
    case ControlKind::RadioBox: {
      auto* radio = new QRadioButton(ToQString(spec.text), parent);
      radio->setAutoExclusive(false);  // the form decides what is checked
      radio->setChecked(state.checked);
      return radio;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(ToQString(spec.text), parent);
      button->setAutoDefault(false);
      button->setDefault(false);
      return button;
    }
    case ControlKind::Label: {
      auto* label = new QLabel(ToQString(spec.text), parent);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      return label;
    }
    case ControlKind::GroupBox:
      return new QGroupBox(parent);
    case ControlKind::PicBox:
      return CreatePicture(parent);
    case ControlKind::Window:
      break;
  }
  return new QWidget(parent);
}

}  // namespace

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QWidget* CreateControlWidget(const ControlSpec& spec, const ControlState& state, QWidget* parent) {
  QWidget* widget = CreateWidget(spec, state, parent);
  widget->setObjectName(ToQString(spec.name));
  widget->setGeometry(spec.rect.left, spec.rect.top, spec.rect.width, spec.rect.height);
  if (!spec.font.face.empty() || spec.font.pixelHeight > 0 || spec.font.bold) {
    widget->setFont(FontFor(spec.font, ToQString(spec.text)));
  }
  if (spec.kind == ControlKind::EditBox && spec.border == Border::Line) AddLineBorder(*widget);
  if (spec.kind == ControlKind::Label) FitCaption(*static_cast<QLabel*>(widget));
  ApplyColours(*widget, spec.kind, spec.textColour, state.background);
  // The form runs the tab cycle; the toolkit only needs to know who may take
  // the focus at all, and that clicks give it.
  if (TakesFocus(spec.kind)) {
    widget->setFocusPolicy(spec.tabOrder == kNoTabStop ? Qt::ClickFocus : Qt::StrongFocus);
  } else {
    widget->setFocusPolicy(Qt::NoFocus);
  }
  widget->setEnabled(!state.disabled);
  return widget;
}

void ShowText(QWidget& widget, const ControlSpec& spec, const std::string& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
    const QString shown = ToQString(text);
    if (edit->text() == shown) return;
    const QSignalBlocker quiet(edit);
    edit->setText(shown);
  } else if (auto* multi = qobject_cast<QTextEdit*>(&widget)) {
    if (multi->toPlainText() == ToDisplayLines(text)) return;
    const QSignalBlocker quiet(multi);
    SetMultilineText(*multi, text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
    button->setText(ToQString(text));
  } else if (auto* label = qobject_cast<QLabel*>(&widget); label && spec.kind == ControlKind::Label) {
    label->setText(ToQString(text));
  }
}

std::string MultilineText(const QWidget& widget) {
  const auto* multi = qobject_cast<const QTextEdit*>(&widget);
  if (multi == nullptr) return {};
  return multi->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
}

}  // namespace platform::qt
