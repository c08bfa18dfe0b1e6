// The whole-number input boxes: which typed characters pass, and how the text
// is rewritten when the box loses the focus.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Digits, '-' anywhere and every control character (below U+0020) pass.
// Everything else, full-width digits included, is dropped.
bool AcceptsTypedCharacter(char32_t c);

// The text read as a whole number (leading white space, an optional sign, the
// digits after it; reading stops at the first other character; no digit gives
// 0), clamped to the 32-bit range and printed in decimal; 0 becomes "".
std::string NormaliseWholeNumber(std::string_view text);

}  // namespace platform
