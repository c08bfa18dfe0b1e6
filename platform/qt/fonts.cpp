#include "platform/qt/fonts.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QStringList>

namespace platform::qt {

namespace {

// Named outright: under LANG=C fontconfig would pick the Japanese forms.
const QString kDefaultFace = QStringLiteral("Noto Sans CJK SC");
// Closest in spirit to a FangSong face among those that have simplified forms.
const QString kSerifFace = QStringLiteral("Noto Serif CJK SC");
constexpr int kDefaultPixelHeight = 12;

}  // namespace

QFont DefaultGuiFont() {
  QFont font(kDefaultFace);
  font.setPixelSize(kDefaultPixelHeight);
  return font;
}

bool FaceCovers(const QFont& font, const QString& text) {
  QFont single = font;
  single.setStyleStrategy(QFont::NoFontMerging);
  const QRawFont raw = QRawFont::fromFont(single);
  if (!raw.isValid()) return false;
  for (const char32_t c : text.toUcs4()) {
    if (!raw.supportsCharacter(c)) return false;
  }
  return true;
}

QFont FontFor(const FontSpec& spec, const QString& caption) {
  QFont font = DefaultGuiFont();
  if (spec.pixelHeight > 0) font.setPixelSize(spec.pixelHeight);
  font.setBold(spec.bold);
  if (spec.face.empty()) return font;

  const QStringList faces{QString::fromUtf8(spec.face.data(), static_cast<qsizetype>(spec.face.size())), kSerifFace,
                          kDefaultFace};
  for (const QString& face : faces) {
    QFont candidate = font;
    candidate.setFamily(face);
    candidate.setStyleStrategy(QFont::NoFontMerging);
    if (QFontDatabase::hasFamily(face) && FaceCovers(candidate, caption)) return candidate;
  }
  return font;
}

}  // namespace platform::qt
