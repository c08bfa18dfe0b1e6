#include "platform/qt/colours.h"

#include <QApplication>
#include <QWidget>

namespace platform::qt {

QColor ToQColor(Colour colour) {
  if (colour == kWindowColour) return QApplication::palette().color(QPalette::Active, QPalette::Window);
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

QPalette::ColorRole BackgroundRole(ControlKind kind) {
  switch (kind) {
    case ControlKind::EditBox:
    case ControlKind::ComboBox:
      return QPalette::Base;
    case ControlKind::Button:
      return QPalette::Button;
    default:
      return QPalette::Window;
  }
}

void ApplyColours(QWidget& widget, ControlKind kind, Colour text, Colour background) {
  const QColor foreground = ToQColor(text);
  const QColor back = ToQColor(background);
  QPalette palette = widget.palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const bool keepWhenDisabled = kind == ControlKind::EditBox || group != QPalette::Disabled;
    palette.setColor(group, BackgroundRole(kind), back);
    switch (kind) {
      case ControlKind::EditBox:
        palette.setColor(group, QPalette::Text, foreground);
        break;
      case ControlKind::ComboBox:
        // The closed box is drawn as a button face, the open list as a base.
        palette.setColor(group, QPalette::Button, back);
        if (keepWhenDisabled) {
          palette.setColor(group, QPalette::Text, foreground);
          palette.setColor(group, QPalette::ButtonText, foreground);
        }
        break;
      case ControlKind::Button:
        if (keepWhenDisabled) palette.setColor(group, QPalette::ButtonText, foreground);
        break;
      default:
        if (keepWhenDisabled) palette.setColor(group, QPalette::WindowText, foreground);
        break;
    }
  }
  // Most colour writes of a ripple repeat what the control shows already, and
  // setPalette would resolve the whole palette again even then.
  if (palette.isCopyOf(widget.palette())) return;
  widget.setPalette(palette);
}

}  // namespace platform::qt
