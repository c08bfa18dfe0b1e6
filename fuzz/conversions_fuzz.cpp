// Arbitrary bytes into the conversions and the whole-number input. Besides
// what the sanitizers see, each run checks what must hold for every text: the
// reader agrees with the C library's reader on the same text in plain ASCII,
// printed numbers read back and settle, and a normalised whole number is a
// fixed point.
// A failed check prints the values and aborts, so libFuzzer keeps the input.
#include <locale.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "platform/conversions.h"
#include "platform/whole_number.h"

namespace {

using platform::AcceptsTypedCharacter;
using platform::FloorToInteger;
using platform::NormaliseWholeNumber;
using platform::ToNumber;
using platform::ToText;

std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7F && b != '\\' && b != '"') {
      out.push_back(c);
    } else {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\x%02X", b);
      out += buffer;
    }
  }
  return out;
}

[[noreturn]] void Fail(const char* what, std::string_view text, const std::string& detail) {
  std::fprintf(stderr, "CHECK FAILED: %s\n  text: \"%s\"\n  %s\n", what, Escaped(text).c_str(), detail.c_str());
  std::abort();
}

std::string Bits(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%a (0x%016llx)", value, static_cast<unsigned long long>(bits));
  return buffer;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The C library's readers, pinned to the C locale whatever the process has.
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  return c;
}

// The code point of a three-byte UTF-8 sequence at text[i], or -1.
long ThreeByteCodePoint(std::string_view text, std::size_t i) {
  if (text.size() - i < 3) return -1;
  const auto b0 = static_cast<unsigned char>(text[i]);
  const auto b1 = static_cast<unsigned char>(text[i + 1]);
  const auto b2 = static_cast<unsigned char>(text[i + 2]);
  if ((b0 & 0xF0) != 0xE0 || (b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) {
    return -1;
  }
  return (static_cast<long>(b0 & 0x0F) << 12) | ((b1 & 0x3F) << 6) | (b2 & 0x3F);
}

// The text as strtod should see it to read what ToNumber reads: full-width
// forms folded, cut at the first character that cannot take part in a number,
// the d exponent spelled e, and the letters of forms ToNumber never reads
// (hex, inf, nan) made harmless.
std::string ForTheCLibrary(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (static_cast<unsigned char>(c) < 0x80) {
      ++i;
    } else {
      const long code = ThreeByteCodePoint(text, i);
      if (code == 0x3000) {
        c = ' ';
      } else if (code >= 0xFF01 && code <= 0xFF5E) {
        c = static_cast<char>(code - 0xFEE0);
      } else {
        break;
      }
      i += 3;
    }
    if (c == '\0') break;
    if (c == 'd' || c == 'D') c = 'e';
    if (std::strchr("xXiInN", c) != nullptr) c = 'z';
    out.push_back(c);
  }
  return out;
}

// Every ASCII character that has a full-width twin spelled as that twin.
std::string FullWidth(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b == ' ') {
      out += "\xE3\x80\x80";
    } else if (b >= 0x21 && b <= 0x7E) {
      const unsigned code = b + 0xFEE0;
      out.push_back(static_cast<char>(0xE0 | (code >> 12)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      out.push_back(c);
    }
  }
  return out;
}

void CheckReading(std::string_view text) {
  const double value = ToNumber(text);
  const std::string plain = ForTheCLibrary(text);
  const double expected = strtod_l(plain.c_str(), nullptr, CLocale());
  if (!SameBits(value, expected)) {
    Fail("ToNumber disagrees with strtod", text,
         "read " + Bits(value) + ", strtod(\"" + Escaped(plain) + "\") " + Bits(expected));
  }
  if (!SameBits(ToNumber(FullWidth(text)), value)) {
    Fail("full-width twins read differently", text,
         "ASCII " + Bits(value) + ", full-width " + Bits(ToNumber(FullWidth(text))));
  }
}

void CheckPrinted(double value, std::string_view text) {
  const std::string printed = ToText(value);
  if (printed.empty() || printed.size() > 24) {
    Fail("ToText length", text, Bits(value) + " printed \"" + Escaped(printed) + "\"");
  }
  if (!std::isfinite(value)) return;
  // Digits, a sign, a point and an exponent, never a locale's comma.
  if (printed.find_first_not_of("0123456789+-.e") != std::string::npos) {
    Fail("ToText character", text, Bits(value) + " printed \"" + Escaped(printed) + "\"");
  }

  const double reread = ToNumber(printed);
  // Half a unit of the 13th digit, plus the rounding of the digits read back
  // to a double.
  const long double gap = std::fabs(static_cast<long double>(reread) - static_cast<long double>(value));
  const long double allowed =
      (5.0e-13L + 0x1p-52L) * std::fabs(static_cast<long double>(value)) + std::numeric_limits<double>::denorm_min();
  if (!(gap <= allowed) || std::signbit(reread) != std::signbit(value)) {
    Fail("ToText does not read back within 13 digits", text,
         Bits(value) + " printed \"" + Escaped(printed) + "\" read " + Bits(reread));
  }
  // The number read back is a fixed point: printed again it reads as itself.
  // Its text is too wherever a double holds 15 digits, i.e. for every normal
  // one. A subnormal holds fewer, so its 13 digits may name a point between
  // two doubles: "1e-311" reads as the double below, which prints as
  // "9.999999999999e-312" and reads back as that same double.
  const std::string reprinted = ToText(reread);
  if (!SameBits(ToNumber(reprinted), reread)) {
    Fail("the number read back does not settle", text,
         "\"" + Escaped(printed) + "\" read " + Bits(reread) + ", printed \"" + Escaped(reprinted) + "\" read " +
             Bits(ToNumber(reprinted)));
  }
  if (std::fabs(reread) >= std::numeric_limits<double>::min() && reprinted != printed) {
    Fail("ToText is not stable", text, "\"" + Escaped(printed) + "\" read back printed \"" + Escaped(reprinted) + "\"");
  }
}

std::int32_t Low32(std::int64_t wide) {
  std::int64_t low = wide % 4294967296LL;
  if (low < 0) low += 4294967296LL;
  if (low >= 2147483648LL) low -= 4294967296LL;
  return static_cast<std::int32_t>(low);
}

void CheckFloored(double value, std::string_view text) {
  const std::int32_t floored = FloorToInteger(value);

  std::int32_t expected = 0;
  if (std::isfinite(value)) {
    double whole = std::floor(value);
    if (value > 0 && value - whole > 0.999999999999) whole += 1.0;
    if (whole >= -9223372036854775808.0 && whole < 9223372036854775808.0) {
      expected = Low32(static_cast<std::int64_t>(whole));
    }
  }
  if (floored != expected) {
    Fail("FloorToInteger", text,
         Bits(value) + " gave " + std::to_string(floored) + ", expected " + std::to_string(expected));
  }

  const std::string printed = ToText(floored);
  if (printed != std::to_string(floored) || ToNumber(printed) != static_cast<double>(floored)) {
    Fail("ToText of a whole number", text, std::to_string(floored) + " printed \"" + Escaped(printed) + "\"");
  }
  if (NormaliseWholeNumber(printed) != (floored == 0 ? "" : printed)) {
    Fail("a printed whole number is not normal", text,
         "\"" + printed + "\" became \"" + Escaped(NormaliseWholeNumber(printed)) + "\"");
  }
}

void CheckWholeNumber(std::string_view text) {
  const std::string normal = NormaliseWholeNumber(text);

  // strtoll stops at the first NUL, and so must the box's reading: a NUL is
  // neither space, sign nor digit.
  const std::string upto_nul(text.substr(0, text.find('\0')));
  long long read = strtoll_l(upto_nul.c_str(), nullptr, 10, CLocale());
  if (read > std::numeric_limits<std::int32_t>::max()) {
    read = std::numeric_limits<std::int32_t>::max();
  }
  if (read < std::numeric_limits<std::int32_t>::min()) {
    read = std::numeric_limits<std::int32_t>::min();
  }
  const std::string expected = read == 0 ? "" : std::to_string(read);
  if (normal != expected) {
    Fail("NormaliseWholeNumber", text, "gave \"" + normal + "\", expected \"" + expected + "\"");
  }

  if (NormaliseWholeNumber(normal) != normal) {
    Fail("NormaliseWholeNumber is not idempotent", text,
         "\"" + normal + "\" became \"" + NormaliseWholeNumber(normal) + "\"");
  }
  if (normal.empty()) return;
  const double value = ToNumber(normal);
  if (!(value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()) ||
      value == 0 || std::trunc(value) != value || ToText(static_cast<std::int32_t>(value)) != normal) {
    Fail("a normalised whole number does not read back", text, "\"" + normal + "\" read " + Bits(value));
  }
}

// Types the text into a whole-number box one character at a time. What passes
// is ASCII digits, '-' and control characters; a full-width digit from an
// input method never does.
void CheckTyping(const std::uint8_t* data, std::size_t size, std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0xFFFD;
    std::size_t width = 1;
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
      c = b0;
    } else if (const long code = ThreeByteCodePoint(text, i); code >= 0) {
      c = static_cast<char32_t>(code);
      width = 3;
    }
    const bool wanted = (c >= U'0' && c <= U'9') || c == U'-' || c < 0x20;
    if (AcceptsTypedCharacter(c) != wanted) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04lX", static_cast<unsigned long>(c));
      Fail("AcceptsTypedCharacter", text, std::string(code) + (wanted ? " dropped" : " passed"));
    }
    i += width;
  }
  // Raw 32-bit values, far outside Unicode too, must be safe to ask about.
  for (std::size_t i = 0; i + 4 <= size; i += 4) {
    char32_t c;
    std::memcpy(&c, data + i, sizeof c);
    if (AcceptsTypedCharacter(c) && c >= 0x80) {
      Fail("AcceptsTypedCharacter passed a non-ASCII value", text, std::to_string(static_cast<unsigned long>(c)));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  CheckReading(text);
  const double value = ToNumber(text);
  CheckPrinted(value, text);
  CheckFloored(value, text);

  // The leading bytes as a double reach NaNs, subnormals and exact halves
  // that text rarely does.
  if (size >= sizeof(double)) {
    double raw;
    std::memcpy(&raw, data, sizeof raw);
    CheckPrinted(raw, text);
    CheckFloored(raw, text);
  }

  CheckWholeNumber(text);
  CheckTyping(data, size, text);
  return 0;
}
