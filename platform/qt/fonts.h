// The faces the window draws with. Han characters must come in simplified
// forms, and each caption in one face: a face that lacks a glyph is replaced
// whole, never patched glyph by glyph from another face.
#pragma once

#include <QFont>
#include <QString>

#include "platform/form_schema.h"

namespace platform::qt {

// The system's default GUI font: a simplified-Chinese face, 12 pixels high.
QFont DefaultGuiFont();

// The font a control's layout asks for. A named face is used only when it is
// installed and has every glyph of the caption; otherwise the first fallback
// face that has them all.
QFont FontFor(const FontSpec& spec, const QString& caption);

// Whether the face that the font resolves to has every character of the text
// by itself, without the faces the toolkit merges in for missing ones.
bool FaceCovers(const QFont& font, const QString& text);

// Says so on standard error, in one line, when no installed face has every
// character of the layout's texts: the window would draw them as boxes.
void WarnWithoutCoveringFace(const Layout& layout);

}  // namespace platform::qt
