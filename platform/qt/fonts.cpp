#include "platform/qt/fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QSet>
#include <cstdio>

#include "platform/qt/control_widgets.h"

namespace platform::qt {

namespace {

// Named outright: under LANG=C fontconfig would pick the Japanese forms.
const QString kDefaultFace = QStringLiteral("Noto Sans CJK SC");
// Closest in spirit to a FangSong face among those that have simplified forms.
const QString kSerifFace = QStringLiteral("Noto Serif CJK SC");
constexpr int kDefaultPixelHeight = 12;
// The digits of the numbers the routines write.
const QString kDigits = QStringLiteral("0123456789.");

// Every character the window shows at start-up, once each.
QString LayoutCharacters(const Layout& layout) {
  QString all = ToQString(layout.window.caption) + kDigits;
  for (const ControlSpec& spec : layout.controls) {
    all += ToQString(spec.text);
    for (const ComboItem& item : spec.items) all += ToQString(item.caption);
  }
  QSet<char32_t> seen;
  QList<char32_t> characters;
  for (const char32_t c : all.toUcs4()) {
    if (QChar::isPrint(c) && !QChar::isSpace(c) && !seen.contains(c)) {
      seen.insert(c);
      characters.append(c);
    }
  }
  return QString::fromUcs4(characters.constData(), characters.size());
}

}  // namespace

QFont DefaultGuiFont() {
  QFont font(kDefaultFace);
  font.setPixelSize(kDefaultPixelHeight);
  return font;
}

bool FaceCovers(const QFont& font, const QString& text) {
  // The raw font of a merging font is its first face alone. A copy without
  // merging would be a font of its own that the toolkit loads once more: 1.5
  // million instructions at start-up, for the face the window draws with.
  // With no font installed at all the toolkit draws with a stand-in that has
  // no family and claims every character, drawing each as a box.
  if (QFontInfo(font).family().isEmpty()) return false;
  const QRawFont raw = QRawFont::fromFont(font);
  if (!raw.isValid()) return false;
  for (const char32_t c : text.toUcs4()) {
    if (!raw.supportsCharacter(c)) return false;
  }
  return true;
}

void WarnWithoutCoveringFace(const Layout& layout) {
  const QString characters = LayoutCharacters(layout);
  // The default face answers at once where the fonts are as they should be.
  if (FaceCovers(DefaultGuiFont(), characters)) return;
  for (const QString& family : QFontDatabase::families(QFontDatabase::SimplifiedChinese)) {
    if (FaceCovers(QFont(family), characters)) return;
  }
  // In ASCII: a terminal on a system without Chinese faces could not show
  // Han characters either.
  std::fprintf(stderr,
               "%s: no installed font has the window's Chinese characters, which will show as boxes "
               "(install the Debian package fonts-noto-cjk)\n",
               qPrintable(QCoreApplication::applicationName()));
}

QFont FontFor(const FontSpec& spec, const QString& caption) {
  QFont font = DefaultGuiFont();
  if (spec.pixelHeight > 0) font.setPixelSize(spec.pixelHeight);
  font.setBold(spec.bold);
  if (spec.face.empty()) return font;

  const QString named = QString::fromUtf8(spec.face.data(), static_cast<qsizetype>(spec.face.size()));
  // The layout's face may be installed under another name that the system's
  // aliases give it; the fallbacks are faces' own names, looked up directly,
  // since asking the aliases runs a whole font substitution each time.
  const auto installed = [&named](const QString& face) {
    return face == named ? QFontDatabase::hasFamily(face)
                         : QFontDatabase::families().contains(face, Qt::CaseInsensitive);
  };
  for (const QString& face : {named, kSerifFace, kDefaultFace}) {
    QFont candidate = font;
    candidate.setFamily(face);
    candidate.setStyleStrategy(QFont::NoFontMerging);
    if (installed(face) && FaceCovers(candidate, caption)) return candidate;
  }
  return font;
}

}  // namespace platform::qt
