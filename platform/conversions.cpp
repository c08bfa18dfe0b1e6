#include "platform/conversions.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>

namespace platform {
namespace {

// Walks a UTF-8 text one character at a time, presenting full-width forms as
// their ASCII twins. A character that cannot take part in a number (any other
// non-ASCII character, a broken sequence, the end) shows as '\0', which stops
// the reader, so such bytes never need to be stepped over.
class FoldedText {
 public:
  explicit FoldedText(std::string_view text) : text_(text) { Decode(); }

  char Current() const { return current_; }
  void Advance() {
    pos_ += width_;
    Decode();
  }

 private:
  void Decode() {
    current_ = '\0';
    width_ = 0;
    if (pos_ >= text_.size()) return;
    const auto b0 = static_cast<unsigned char>(text_[pos_]);
    if (b0 < 0x80) {
      current_ = static_cast<char>(b0);
      width_ = 1;
      return;
    }
    if (text_.size() - pos_ < 3) return;
    const auto b1 = static_cast<unsigned char>(text_[pos_ + 1]);
    const auto b2 = static_cast<unsigned char>(text_[pos_ + 2]);
    char32_t c = 0;
    if (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80) {
      c = U'\u3000';
    } else if (b0 == 0xEF && b1 == 0xBC && b2 >= 0x81 && b2 <= 0xBF) {
      c = 0xFF00 + (b2 & 0x3F);  // U+FF01..U+FF3F
    } else if (b0 == 0xEF && b1 == 0xBD && b2 >= 0x80 && b2 <= 0x9E) {
      c = 0xFF40 + (b2 & 0x3F);  // U+FF40..U+FF5E
    } else {
      return;
    }
    current_ = c == U'\u3000' ? ' ' : static_cast<char>(c - 0xFEE0);
    width_ = 3;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t width_ = 0;
  char current_ = '\0';
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Far beyond any decimal exponent a double can reach, yet small enough that
// adding the length of any text to it cannot overflow.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;

}  // namespace

double ToNumber(std::string_view text) {
  FoldedText in(text);
  while (IsSpace(in.Current())) in.Advance();

  bool negative = false;
  if (in.Current() == '+' || in.Current() == '-') {
    negative = in.Current() == '-';
    in.Advance();
  }

  // The mantissa is kept as its significant digits plus the decimal power of
  // the first one, so that neither leading zeros nor a far-off point reach
  // the library's exponent arithmetic.
  std::string significant;
  bool any_digit = false;
  std::int64_t integer_places = 0;  // integer digits from the first nonzero
  std::int64_t fraction_zeros = 0;  // zeros between the point and it
  while (IsDigit(in.Current())) {
    any_digit = true;
    if (!significant.empty() || in.Current() != '0') {
      significant.push_back(in.Current());
      ++integer_places;
    }
    in.Advance();
  }
  if (in.Current() == '.') {
    in.Advance();
    while (IsDigit(in.Current())) {
      any_digit = true;
      if (!significant.empty() || in.Current() != '0') {
        significant.push_back(in.Current());
      } else {
        ++fraction_zeros;
      }
      in.Advance();
    }
  }
  if (!any_digit) return 0.0;

  std::int64_t exponent = 0;
  const char marker = in.Current();
  if (marker == 'e' || marker == 'E' || marker == 'd' || marker == 'D') {
    FoldedText ahead = in;  // an exponent without digits is no exponent
    ahead.Advance();
    bool exponent_negative = false;
    if (ahead.Current() == '+' || ahead.Current() == '-') {
      exponent_negative = ahead.Current() == '-';
      ahead.Advance();
    }
    while (IsDigit(ahead.Current())) {
      if (exponent < kExponentCap) exponent = exponent * 10 + (ahead.Current() - '0');
      ahead.Advance();
    }
    if (exponent_negative) exponent = -exponent;
  }

  const double zero = negative ? -0.0 : 0.0;
  if (significant.empty()) return zero;
  const double infinity = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();

  while (significant.back() == '0') significant.pop_back();
  const std::int64_t magnitude = (integer_places > 0 ? integer_places - 1 : -(fraction_zeros + 1)) + exponent;
  // Doubles span roughly 10^-324..10^308; settle the far cases here so the
  // exponent written below stays small.
  if (magnitude > 400) return infinity;
  if (magnitude < -400) return zero;

  std::string normalised;
  normalised.reserve(significant.size() + 8);
  normalised.push_back(significant[0]);
  normalised.push_back('.');
  normalised.append(significant, 1);
  normalised.push_back('e');
  char buffer[8];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
  normalised.append(buffer, written.ptr);

  double value = 0.0;
  const std::errc error =
      std::from_chars(normalised.data(), normalised.data() + normalised.size(), value, std::chars_format::general).ec;
  // On a range error the value is left untouched; the magnitude tells which
  // end was passed.
  if (error == std::errc::result_out_of_range) {
    return magnitude >= 0 ? infinity : zero;
  }
  if (error != std::errc()) return zero;
  return negative ? -value : value;
}

std::string ToText(std::int32_t value) {
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string ToText(double value) {
  // The longest form is "-d.dddddddddddde-308".
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 13);
  return std::string(buffer, result.ptr);
}

std::int32_t FloorToInteger(double value) {
  if (!std::isfinite(value)) return 0;
  // A fraction this close to 1 is taken as rounding noise in a product that
  // was meant to be whole.
  constexpr double kNearlyOne = 0.999999999999;
  const double whole = std::trunc(value);
  const double fraction = value - whole;
  // Below zero the floor already takes such a value to the next whole number
  // away from zero, so only a positive fraction needs lifting.
  const double floored = std::floor(fraction > kNearlyOne ? whole + 1.0 : value);
  // Outside the 64-bit range the store yields 0x8000000000000000, whose low
  // half is 0.
  constexpr double kTwo63 = 9223372036854775808.0;
  if (floored < -kTwo63 || floored >= kTwo63) return 0;
  const auto wide = static_cast<std::int64_t>(floored);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}

bool IsAbove(double a, double b) {
  return static_cast<long double>(a) - static_cast<long double>(b) > static_cast<long double>(1e-7);
}

bool IsBelow(double a, double b) {
  return static_cast<long double>(a) - static_cast<long double>(b) < -static_cast<long double>(1e-7);
}

}  // namespace platform
