// The layout's 0x00BBGGRR colours on Qt widgets.
#pragma once

#include <QColor>
#include <QPalette>

#include "platform/form_schema.h"

class QWidget;

namespace platform::qt {

// kWindowColour becomes the palette's window colour.
QColor ToQColor(Colour colour);

// The palette role that holds a control's background.
QPalette::ColorRole BackgroundRole(ControlKind kind);

// Sets a control's text and background colours. Edit boxes keep them when
// disabled, so derived values stay legible; other kinds grey their text as
// the toolkit does.
void ApplyColours(QWidget& widget, ControlKind kind, Colour text, Colour background);

}  // namespace platform::qt
