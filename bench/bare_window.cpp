// The start-up yardstick: the program's window as a plain Qt program would
// put it up, with the same widgets of the same kinds at the same places, the
// same captions, texts, list items, application font and picture, and
// nothing else: no form, no routines, no connections, no colours or borders.
// It reads the layout only for its numbers.
//
//   bare_window [--fonts]
// --fonts also gives the two controls that the layout draws in a font of
// their own (the loanable amount in bold, the calculate button in a large
// bold serif) those fonts, as the program ends up with them, so that the
// program can be weighed against a bare window that looks the same in type.
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTextEdit>
#include <string_view>
#include <unordered_map>

#include "platform/form_schema.h"
#include "window/layout.h"

namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// No font answers to the layout's face name here; the program falls back to
// this one, which has the simplified forms.
const QString kSerifFace = QStringLiteral("Noto Serif CJK SC");

QFont FontOf(const platform::FontSpec& spec) {
  QFont font = QApplication::font();
  if (spec.pixelHeight > 0) font.setPixelSize(spec.pixelHeight);
  font.setBold(spec.bold);
  if (!spec.face.empty()) font.setFamily(kSerifFace);
  return font;
}

QWidget* Create(const platform::ControlSpec& spec, QWidget* parent) {
  using platform::ControlKind;
  switch (spec.kind) {
    case ControlKind::EditBox:
      if (spec.multiline) {
        auto* edit = new QTextEdit(parent);
        edit->setPlainText(Text(spec.text));
        return edit;
      } else {
        auto* edit = new QLineEdit(parent);
        edit->setText(Text(spec.text));
        return edit;
      }
    case ControlKind::ComboBox: {
      auto* combo = new QComboBox(parent);
      for (const platform::ComboItem& item : spec.items) combo->addItem(Text(item.caption));
      return combo;
    }
    case ControlKind::RadioBox:
      return new QRadioButton(Text(spec.text), parent);
    case ControlKind::Button:
      return new QPushButton(Text(spec.text), parent);
    case ControlKind::Label:
      return new QLabel(Text(spec.text), parent);
    case ControlKind::GroupBox:
      return new QGroupBox(parent);
    case ControlKind::PicBox: {
      auto* picture = new QLabel(parent);
      picture->setScaledContents(true);
      picture->setPixmap(QPixmap(QStringLiteral(":/picture.jpg")));
      return picture;
    }
    case ControlKind::Window:
      break;
  }
  return new QWidget(parent);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const bool fonts = QApplication::arguments().contains(QStringLiteral("--fonts"));
  Q_INIT_RESOURCE(images);
  QFont font(QStringLiteral("Noto Sans CJK SC"));
  font.setPixelSize(12);
  QApplication::setFont(font);

  const platform::Layout& layout = window::BuiltInLayout();
  QWidget window;
  window.setWindowTitle(Text(layout.window.caption));
  window.setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
  // The program's client area: its outer size less a dialog frame.
  window.setFixedSize(layout.window.width - 6, layout.window.height - 29);

  // Containers first, so that each widget has its parent when it is made.
  std::unordered_map<std::string_view, QWidget*> made;
  for (const auto& spec : layout.controls) {
    if (spec.kind == platform::ControlKind::GroupBox) made[spec.name] = Create(spec, &window);
  }
  for (const auto& spec : layout.controls) {
    if (spec.kind == platform::ControlKind::GroupBox) continue;
    QWidget* parent = spec.container.empty() ? &window : made.at(spec.container);
    made[spec.name] = Create(spec, parent);
  }
  for (const auto& spec : layout.controls) {
    QWidget* widget = made.at(spec.name);
    widget->setGeometry(spec.rect.left, spec.rect.top, spec.rect.width, spec.rect.height);
    const bool ownFont = !spec.font.face.empty() || spec.font.pixelHeight > 0 || spec.font.bold;
    if (fonts && ownFont) widget->setFont(FontOf(spec.font));
  }

  window.show();
  return QApplication::exec();
}
