// One widget per kind of control, set up from the control's layout entry
// and its starting state. Nothing here is connected to the form.
#pragma once

#include <QString>
#include <string>

#include "platform/form.h"

class QWidget;

namespace platform::qt {

// The built-in picture that a picture box shows.
inline constexpr const char* kPictureResource = ":/picture.jpg";
// What the picture says, for those who cannot see it: the four lines of text
// that resources/draw.sh set above the QR code.
inline constexpr const char* kPictureText = "扫描二维码了解公积金贷款更多你不知道的事";

QString ToQString(std::string_view text);

QWidget* CreateControlWidget(const ControlSpec& spec, const ControlState& state, QWidget* parent);

// Shows a text written by a routine. Emits no signal and leaves the widget
// alone (its caret, its undo) when it shows that text already.
void ShowText(QWidget& widget, const ControlSpec& spec, const std::string& text);

// The text a multi-line box holds, in the form's line breaks.
std::string MultilineText(const QWidget& widget);

}  // namespace platform::qt
