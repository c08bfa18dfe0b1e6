// The shape of a built-in window layout: the window, its controls and the
// table that binds control events to routines. The data itself lives with the
// window; this header only says what a layout can hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

class Form;

enum class ControlKind { Window, EditBox, ComboBox, RadioBox, Button, Label, GroupBox, PicBox };
// Count is no event: it sizes the tables that Event indexes.
enum class Event { Created, ContentChanged, LostFocus, ItemSelected, Clicked, Count };
inline constexpr std::size_t kEventCount = static_cast<std::size_t>(Event::Count);

// Stored as 0x00BBGGRR, red in the lowest byte: blue is 0xFF0000. Write
// colours with Rgb, which puts each part in its byte. kWindowColour, with the
// top byte set, is no colour of its own but the system's dialog-face colour.
using Colour = std::uint32_t;
constexpr Colour Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return Colour{red} | Colour{green} << 8 | Colour{blue} << 16;
}
inline constexpr Colour kBlack = Rgb(0, 0, 0);
inline constexpr Colour kWhite = Rgb(0xFF, 0xFF, 0xFF);
inline constexpr Colour kGrey = Rgb(0x80, 0x80, 0x80);
inline constexpr Colour kSilver = Rgb(0xC0, 0xC0, 0xC0);
inline constexpr Colour kBlue = Rgb(0, 0, 0xFF);
inline constexpr Colour kWindowColour = 0xFF000000;

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

enum class Border { None, Line, Sunken };
enum class InputKind { Normal, ReadOnly, WholeNumber };

struct ComboItem {
  std::string_view caption;
  std::int32_t value;
};

// An empty face means the default GUI font; height 0 means its default size.
struct FontSpec {
  std::string_view face{};
  int pixelHeight = 0;
  bool bold = false;
};

inline constexpr int kNoTabStop = -1;

// Labels, group boxes and the picture never take the keyboard focus.
constexpr bool TakesFocus(ControlKind kind) {
  return kind == ControlKind::EditBox || kind == ControlKind::ComboBox || kind == ControlKind::RadioBox ||
         kind == ControlKind::Button;
}

// Every field has a default, so that a row of the layout names only what
// differs from it.
struct ControlSpec {
  std::string_view name{};
  ControlKind kind = ControlKind::Label;
  std::string_view container{};  // empty: the window itself
  Rect rect{};
  bool disabled = false;
  int tabOrder = kNoTabStop;
  std::string_view text{};   // caption, initial content or help text
  std::string_view buddy{};  // a label: the box it names, announced with it
  std::span<const ComboItem> items{};
  bool checked = false;
  InputKind input = InputKind::Normal;
  int maxLength = 0;  // 0: none of its own (see MaxInputLength)
  Border border = Border::None;
  Colour textColour = kBlack;
  Colour background = kWindowColour;
  bool centred = false;
  bool multiline = false;
  FontSpec font{};
  int extraItemHeight = 0;  // pixels added to the toolkit's list item height
};

// The edit control this layout was drawn for stops the user's input at this
// many characters in a box without a maximum of its own. Characters are
// counted as in the form's text: a line break is two.
inline constexpr int kEditInputLimit = 32767;

// How long the user may make a box's text by typing, pasting or dropping.
// A routine's own writes are not limited.
constexpr int MaxInputLength(const ControlSpec& spec) { return spec.maxLength > 0 ? spec.maxLength : kEditInputLimit; }

struct WindowSpec {
  std::string_view caption;
  int width = 0;  // outer rectangle, frame included
  int height = 0;
};

using Routine = void (*)(Form&);

// The window's own events are bound with an empty control name.
inline constexpr std::string_view kWindow = "";

struct Binding {
  std::string_view control;
  Event event;
  std::string_view routineName;
  Routine routine;
};

struct Layout {
  WindowSpec window;
  std::span<const ControlSpec> controls;  // stacking order: first on top
  std::span<const Binding> bindings;
};

}  // namespace platform
