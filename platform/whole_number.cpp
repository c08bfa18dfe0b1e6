#include "platform/whole_number.h"

#include <cstddef>
#include <cstdint>
#include <limits>

#include "platform/conversions.h"

namespace platform {

bool AcceptsTypedCharacter(char32_t c) {
  // Control characters carry editing keys (backspace, return) and must pass.
  return (c >= U'0' && c <= U'9') || c == U'-' || c < 0x20;
}

std::string NormaliseWholeNumber(std::string_view text) {
  std::size_t i = 0;
  const auto is_space = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
  };
  while (i < text.size() && is_space(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  // Once past the 32-bit range the magnitude stops growing, so any number of
  // digits is safe.
  constexpr std::int64_t kLimit = static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1;
  std::int64_t magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (magnitude <= kLimit) magnitude = magnitude * 10 + (text[i] - '0');
  }
  if (magnitude > kLimit) magnitude = kLimit;

  std::int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<std::int32_t>::max()) {
    value = std::numeric_limits<std::int32_t>::max();
  }
  if (value == 0) return {};
  return ToText(static_cast<std::int32_t>(value));
}

}  // namespace platform
