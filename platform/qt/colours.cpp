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
  // Most controls start in the colours they inherit, and most colour writes
  // of a ripple repeat what the control shows already: only a colour that
  // differs is set, and a palette is built and resolved only then.
  const QPalette& shown = widget.palette();
  QPalette palette;
  bool changed = false;
  const auto set = [&](QPalette::ColorGroup group, QPalette::ColorRole role, const QColor& colour) {
    if (shown.color(group, role) == colour) return;
    if (!changed) palette = shown;
    changed = true;
    palette.setColor(group, role, colour);
  };
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const bool keepWhenDisabled = kind == ControlKind::EditBox || group != QPalette::Disabled;
    set(group, BackgroundRole(kind), back);
    switch (kind) {
      case ControlKind::EditBox:
        set(group, QPalette::Text, foreground);
        break;
      case ControlKind::ComboBox:
        // The closed box is drawn as a button face, the open list as a base.
        set(group, QPalette::Button, back);
        if (keepWhenDisabled) {
          set(group, QPalette::Text, foreground);
          set(group, QPalette::ButtonText, foreground);
        }
        break;
      case ControlKind::Button:
        if (keepWhenDisabled) set(group, QPalette::ButtonText, foreground);
        break;
      default:
        if (keepWhenDisabled) set(group, QPalette::WindowText, foreground);
        break;
    }
  }
  if (changed) widget.setPalette(palette);
}

}  // namespace platform::qt
