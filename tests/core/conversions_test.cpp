/*
 * Pins down the exact results of reading numbers from text, writing numbers as text, rounding down
 * to an integer and comparing with a tolerance. Most tests run a table of inputs through one
 * function, and numbers read from text are compared bit by bit, so the sign of a zero counts.
 * ToText is also held against printf over many random values. The locale belongs to the whole
 * process, so the tests that change it hold a guard that puts it back.
 */
#include "platform/conversions.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
// About 4.94e-324. Anything nearer to zero than half of it has to round to zero, which the range
// tests below probe from both sides.
constexpr double kTiniest = std::numeric_limits<double>::denorm_min();

// Bit patterns, so that -0 and +0 differ.
void ExpectSameDouble(double actual, double expected, const std::string& text) {
  EXPECT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected))
      << "text \"" << text << "\" read " << actual << ", expected " << expected
      << (std::signbit(expected) ? " (negative)" : "");
}

struct ReadCase {
  std::string text;
  double expected;
};

// Leading white space is skipped, then reading stops at the first character that cannot continue
// the number: 1,5 reads 1 and 3.14.15 reads 3.14. A sign has to stand directly before the number,
// so "- 5" and "++5" read 0.
TEST(ToNumberTest, ReadsTheLongestNumericPrefix) {
  const ReadCase cases[] = {
      {"0.8", 0.8},
      {"400000", 400000.0},
      {"400000元", 400000.0},
      {" \t\n\v\f\r-12.5xyz", -12.5},
      {"+7", 7.0},
      {"1,5", 1.0},
      {"1 000", 1.0},
      {"- 5", 0.0},
      {"++5", 0.0},
      {"3.14.15", 3.14},
      {"5.", 5.0},
      {".5", 0.5},
      {"-.5e1", -5.0},
      {"0.1", 0.1},
      {"00012.50", 12.5},
      // Halfway between two doubles: ties go to the even one.
      {"9007199254740993", 9007199254740992.0},
      {"9007199254740995", 9007199254740996.0},
  };
  for (const auto& c : cases) ExpectSameDouble(ToNumber(c.text), c.expected, c.text);
}

// The sign counts only once a digit has been read, so a lone minus gives +0 while -0 in the next
// test gives -0. The words inf and nan, which the C library's strtod accepts, are plain text here.
TEST(ToNumberTest, TextWithoutADigitReadsPositiveZero) {
  const ReadCase cases[] = {
      {"", 0.0},         {"-", 0.0},        {"+", 0.0},    {".", 0.0},      {"-.", 0.0},  {"-.e5", 0.0},
      {"abc", 0.0},      {"不能贷款", 0.0}, {"   ", 0.0},  {"e5", 0.0},     {"inf", 0.0}, {"-inf", 0.0},
      {"infinity", 0.0}, {"nan", 0.0},      {"-nan", 0.0}, {"NaN(1)", 0.0},
  };
  for (const auto& c : cases) ExpectSameDouble(ToNumber(c.text), c.expected, c.text);
}

// Hex is not read: 0x10 stops at the x and gives the 0 before it, and -0x10 keeps its sign as -0.
// A zero stays zero under a huge exponent, so the digits have to be looked at before the exponent
// is judged too large.
TEST(ToNumberTest, SignedZeroAndHexForms) {
  const ReadCase cases[] = {
      {"-0", -0.0},  {"-0.000", -0.0}, {"-0e999", -0.0}, {"0", 0.0},    {"+0.0", 0.0}, {"0e99999999999999999999", 0.0},
      {"0x10", 0.0}, {"-0x10", -0.0},  {"0X1p4", 0.0},   {"1x10", 1.0},
  };
  for (const auto& c : cases) ExpectSameDouble(ToNumber(c.text), c.expected, c.text);
}

// D marks an exponent just as E does, so 1d3 reads 1000, but F does not. The exponent is a whole
// number and ends at a point or a second marker: 5e3.7 and 5e3e4 both read 5000.
TEST(ToNumberTest, ExponentsAsPasted) {
  const ReadCase cases[] = {
      {"1e300", 1e300},
      {"1d3", 1000.0},
      {"1D3", 1000.0},
      {"2D-2", 0.02},
      {"1E+2", 100.0},
      {"1.5e-3", 0.0015},
      {"123.456e2", 12345.6},
      // An exponent marker with no digit after it is left unread.
      {"5e", 5.0},
      {"5e+", 5.0},
      {"5d-", 5.0},
      {"5e+x", 5.0},
      {"5E 3", 5.0},
      {"5f3", 5.0},
      {"5e3e4", 5000.0},
      {"5e3.7", 5000.0},
      {"1e0009", 1e9},
  };
  for (const auto& c : cases) ExpectSameDouble(ToNumber(c.text), c.expected, c.text);
}

// Too large gives infinity and too small gives zero, both keeping the sign. The twenty-digit
// exponents do not fit in 64 bits, so an exponent counter that wrapped around would turn them into
// some ordinary number.
TEST(ToNumberTest, OutOfRangeGivesInfinityOrSignedZero) {
  const ReadCase cases[] = {
      {"1e400", kInf},
      {"-1e400", -kInf},
      {"1.8e308", kInf},
      {"1.7976931348623157e308", kMax},
      {"-1.7976931348623157e308", -kMax},
      // Just below the midpoint to the next binade rounds down to the maximum.
      {"1.7976931348623158e308", kMax},
      {"1.7976931348623159e308", kInf},
      {"1e99999999999999999999", kInf},
      {"-1d99999999999999999999", -kInf},
      {"1e-400", 0.0},
      {"-1e-400", -0.0},
      {"1e-99999999999999999999", 0.0},
      {"-1e-99999999999999999999", -0.0},
      // Subnormals keep as much as correct rounding allows.
      {"1e-310", 1e-310},
      {"4.9e-324", kTiniest},
      {"-3e-324", -kTiniest},
      // Either side of half the smallest subnormal.
      {"2.4703282292062328e-324", kTiniest},
      {"2.4703282292062327e-324", 0.0},
      {"-2e-324", -0.0},
  };
  for (const auto& c : cases) ExpectSameDouble(ToNumber(c.text), c.expected, c.text);
}

// Full-width characters stand for their ASCII partners, digits, signs, point and exponent marker
// alike, and may be mixed with them: 1２3.4５ reads 123.45. U+3000 counts as white space before the
// number.
TEST(ToNumberTest, FullWidthFormsReadAsAscii) {
  const ReadCase cases[] = {
      {"１２３", 123.0},
      {"－５", -5.0},
      {"＋５", 5.0},
      {"１．５", 1.5},
      {"１ｅ３", 1000.0},
      {"２Ｄ－２", 0.02},
      {"\u3000１２", 12.0},
      {"\u3000 \u3000-7", -7.0},
      {"1２3.4５", 123.45},
      {"１２３元", 123.0},
      {"－", 0.0},
      // U+2212 and U+FE63 are other minus signs, not full-width forms.
      {"\u22125", 0.0},
      {"\ufe635", 0.0},
  };
  for (const auto& c : cases) ExpectSameDouble(ToNumber(c.text), c.expected, c.text);
}

// A malformed sequence ends the number and the digits before it still count. Overlong forms matter
// because a lenient decoder would take C0 B2 for the digit 2 and read 12 instead of 1. Some
// literals are split in two because a hex escape would otherwise swallow the digits after it, and
// the embedded NUL needs the explicit length 3 to be part of the string.
TEST(ToNumberTest, BrokenUtf8EndsTheNumber) {
  const ReadCase cases[] = {
      {"12\xFF", 12.0},
      {"\xFF"
       "12",
       0.0},
      {"1\xEF\xBC", 1.0},  // truncated full-width form
      {"1\xEF", 1.0},
      {"1\xEF\xBC\x91", 11.0},  // U+FF11 spelled out
      {"1\xEF\xBC\x8E"
       "5",
       1.5},  // U+FF0E
      {"1\xEF\xBC\x80"
       "5",
       1.0},                       // U+FF00 is no full-width form
      {"1\xEF\xBD\x9F", 1.0},      // U+FF5F lies past the range
      {"1\xC0\xB2", 1.0},          // overlong '2'
      {"1\xE0\x80\xB2", 1.0},      // overlong '2'
      {"1\xF0\x8F\xBC\x91", 1.0},  // overlong U+FF11
      {"\xBC\x91", 0.0},           // stray continuation bytes
      {"\xE3\x80", 0.0},           // truncated U+3000
      {std::string("1\0"
                   "2",
                   3),
       1.0},  // an embedded NUL
  };
  for (const auto& c : cases) ExpectSameDouble(ToNumber(c.text), c.expected, c.text);
}

// Digit count and exponent have to be combined before the range is judged: a 1 with 100000 zeros
// overflows on its own, yet with e-100000 it reads exactly 1. Likewise 0. followed by 100000 zeros
// and 15e100001 reads 1.5, not zero.
TEST(ToNumberTest, VeryLongTexts) {
  constexpr std::size_t kLong = 100'000;
  const std::string zeros(kLong, '0');
  const ReadCase cases[] = {
      {std::string(400, '9'), kInf},
      {"-" + std::string(400, '1'), -kInf},
      {"1" + zeros, kInf},
      {"1" + zeros + "e-100000", 1.0},
      {"0." + zeros + "1", 0.0},
      {"-0." + zeros + "1", -0.0},
      {"0." + zeros + "15e100001", 1.5},
      {zeros + "42", 42.0},
      {"-" + zeros, -0.0},
      {zeros + "." + zeros + "e99999999999999999999", 0.0},
      // A nonzero digit far beyond the halfway point still tips the rounding.
      {"9007199254740993" + zeros + "1e-" + std::to_string(kLong + 1), 9007199254740994.0},
      {"9007199254740993" + zeros + "e-" + std::to_string(kLong), 9007199254740992.0},
      {std::string(kLong, ' ') + "8", 8.0},
  };
  for (const auto& c : cases) {
    // The label is cut to 40 characters, or one failure would print a text of 100000 digits or
    // more.
    ExpectSameDouble(ToNumber(c.text), c.expected, c.text.substr(0, 40) + "...");
  }
}

// The smallest value has no positive counterpart in 32 bits, so a conversion that negates first
// and then writes the digits would overflow on it.
TEST(ToTextTest, Integers) {
  EXPECT_EQ(ToText(std::int32_t{0}), "0");
  EXPECT_EQ(ToText(std::int32_t{-7}), "-7");
  EXPECT_EQ(ToText(std::numeric_limits<std::int32_t>::max()), "2147483647");
  EXPECT_EQ(ToText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

// Values are rounded to thirteen digits and trailing zeros dropped, so 0.1 + 0.2 reads 0.3.
// Exponent notation starts when the whole part needs more than thirteen digits, as with
// 12345678901234, or below 0.0001. Rounding can carry: 9.9999999999995 becomes 10.
TEST(ToTextTest, ThirteenSignificantDigits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.8, "0.8"},
      {400000.0, "400000"},
      {1e20, "1e+20"},
      {1234567890123456.0, "1.234567890123e+15"},
      {1234567890123.0, "1234567890123"},
      {12345678901234.0, "1.234567890123e+13"},
      {0.1 + 0.2, "0.3"},
      {123456.7890123456, "123456.7890123"},
      {0.0001, "0.0001"},
      {0.00001, "1e-05"},
      {2.5e-7, "2.5e-07"},
      {9.9999999999995, "10"},
      {0.0, "0"},
      {-0.0, "-0"},
      {kInf, "inf"},
      {-kInf, "-inf"},
      {kTiniest, "4.940656458412e-324"},
      {-kMax, "-1.797693134862e+308"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToText(c.value), c.text) << c.text;
}

// Restores the process locale however the test ends.
class LocaleGuard {
 public:
  // Passing a null pointer only asks for the current locale. The answer is copied into a string
  // because a later setlocale call may overwrite the buffer it points to.
  LocaleGuard() : saved_(std::setlocale(LC_ALL, nullptr)) {}
  ~LocaleGuard() { std::setlocale(LC_ALL, saved_.c_str()); }
  // A copy would restore the locale a second time, at the end of its own lifetime.
  LocaleGuard(const LocaleGuard&) = delete;
  LocaleGuard& operator=(const LocaleGuard&) = delete;

 private:
  std::string saved_;
};

TEST(ToTextTest, MatchesPrintfInTheCLocale) {
  LocaleGuard guard;
  ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
  // Chosen around the points where the notation changes. For example, 9999999999999.5 does not fit
  // in thirteen digits, rounds up to 1e13 and so has to switch to exponent notation after
  // rounding, not before.
  std::vector<double> values = {std::numeric_limits<double>::quiet_NaN(),
                                -std::numeric_limits<double>::quiet_NaN(),
                                0.5,
                                1e13,
                                9999999999999.5,
                                99999999999995.0,
                                1e-4,
                                9.99999999999995e-5,
                                std::numeric_limits<double>::min(),
                                kMax};
  // With a fixed seed the standard generator yields the same values in each run, so a failure can
  // be repeated.
  std::mt19937_64 random(20240601);
  for (int i = 0; i < 20000; ++i) {
    // Any bit pattern may turn up, so subnormals, infinities and NaNs with odd payloads can be
    // among the values.
    values.push_back(std::bit_cast<double>(random()));
    // Ordinary money-sized figures too, not only wild exponents.
    values.push_back(static_cast<double>(random() % 100'000'000'000) / 100.0);
  }
  int failed = 0;
  for (const double value : values) {
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.13g", value);
    const std::string text = ToText(value);
    EXPECT_EQ(text, expected) << "bits " << std::hex << std::bit_cast<std::uint64_t>(value);
    if (text != expected && ++failed == 20) break;  // enough to see a pattern, short of flooding the log
  }
}

// German uses a decimal comma, so a conversion resting on the C library's locale would write 0,8
// and stop reading 0.8 at the point. The point has to stay the decimal sign: 1.000,5 reads 1, not
// 1000.5.
TEST(ConversionsTest, IndependentOfTheProcessLocale) {
  LocaleGuard guard;
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  }
  EXPECT_EQ(ToText(0.8), "0.8");
  EXPECT_EQ(ToText(1234567.25), "1234567.25");
  EXPECT_EQ(ToText(1e20), "1e+20");
  ExpectSameDouble(ToNumber("0.8"), 0.8, "0.8");
  ExpectSameDouble(ToNumber("1234567.25"), 1234567.25, "1234567.25");
  ExpectSameDouble(ToNumber("0,8"), 0.0, "0,8");
  ExpectSameDouble(ToNumber("1.000,5"), 1.0, "1.000,5");
}

// 90000 × 0.7 formed at extended precision, rounded to double, then divided
// by 1000: the thousandth that lands just short of 63.
double NinetyThousandTimesPointSevenThousandth() {
  // Volatile forces the rate to be read as a stored double, so the multiplication is not worked
  // out ahead from a constant.
  volatile double rate = 0.7;
  const long double product = 90000.0L * static_cast<long double>(rate);
  // The double nearest 0.7 is slightly below it. Times 90000 the shortfall is about 4.0e-12, more
  // than half the gap of 7.3e-12 between doubles just under 63000, so the product rounds down
  // instead of back to 63000.
  const double rounded = static_cast<double>(product);
  return rounded / 1000;
}

TEST(FloorToIntegerTest, LiftsNearlyWholeThousandths) {
  const double thousandth = NinetyThousandTimesPointSevenThousandth();
  // If the arithmetic ever gave exactly 63 here, a plain floor would do and the check below would
  // prove nothing.
  ASSERT_EQ(std::floor(thousandth), 62.0) << "the fixture lost its point";
  EXPECT_EQ(FloorToInteger(thousandth), 63);
}

// Rounds down, except that a fraction above 0.999999999999 is lifted to the next integer:
// 5.9999999999995 gives 6 but 5.999999999998 gives 5. -kTiniest has to stay at -1; its distance
// from -1 rounds to exactly 1 in double arithmetic, and a lift based on that would wrongly give 0.
TEST(FloorToIntegerTest, Table) {
  // The first value too large for a signed 64-bit integer. -kTwo63 still fits, yet both give 0,
  // since the low 32 bits of 2^63 are all zero.
  constexpr double kTwo63 = 9223372036854775808.0;
  const struct {
    double value;
    std::int32_t expected;
  } cases[] = {
      {0.0, 0},
      {-0.0, 0},
      {2.5, 2},
      {-2.5, -3},
      {-0.5, -1},
      {kTiniest, 0},
      {-kTiniest, -1},
      {62.99999999999999, 63},
      {5.9999999999995, 6},
      {5.999999999998, 5},
      {-5.9999999999995, -6},
      {-0.9999999999995, -1},
      {0.9999999999995, 1},
      // The threshold itself is not above the threshold.
      {0.999999999999, 0},
      {std::nextafter(0.999999999999, 1.0), 1},
      {std::nextafter(0.999999999999, 0.0), 0},
      {4503599627370495.5, -1},  // 2^52 - 1 keeps all-ones low bits
      // Only the low 32 bits of the 64-bit integer survive.
      {2147483647.0, 2147483647},
      {2147483648.0, -2147483647 - 1},
      {-2147483649.0, 2147483647},
      {4294967296.0 + 5, 5},
      {9.2e18, -1650982912},
      {9223372036854774784.0, -1024},   // the largest double below 2^63
      {-4611686018427390976.0, -3072},  // -(2^62 + 3072)
      {-kTwo63, 0},
      // Outside the 64-bit range: the indefinite integer, low half 0.
      {kTwo63, 0},
      {1e19, 0},
      {-9.3e18, 0},
      {kMax, 0},
      {-kMax, 0},
      {kInf, 0},
      {-kInf, 0},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {-std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FloorToInteger(c.value), c.expected) << ToText(c.value);
  }
}

// The difference has to exceed the tolerance, so a gap of just 1e-7 is neither above nor below.
// Both answers are false for NaN too, so two false answers do not prove that the values are close.
TEST(ToleranceTest, AboveAndBelow) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double a;
    double b;
    bool above;
    bool below;
  } cases[] = {
      {1.0, 1.0, false, false},
      // 1.0000001 is 1 + 1.00000000058e-7, the constant 1e-7 slightly under
      // 1e-7: the difference clears the tolerance.
      {1.0000001, 1.0, true, false},
      {1.0, 1.0000001, false, true},
      {1.00000009, 1.0, false, false},
      {1.0, 1.00000009, false, false},
      {1e-7, 0.0, false, false},
      // A difference double arithmetic would round onto the tolerance itself.
      {1e-7, -1e-25, true, false},
      {-1e-7, 1e-25, false, true},
      {kInf, 1e308, true, false},
      {-kInf, 0.0, false, true},
      {1e308, kInf, false, true},
      {kInf, kInf, false, false},
      {kNaN, 0.0, false, false},
      {0.0, kNaN, false, false},
      {kNaN, kNaN, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsAbove(c.a, c.b), c.above) << ToText(c.a) << " vs " << ToText(c.b);
    EXPECT_EQ(IsBelow(c.a, c.b), c.below) << ToText(c.a) << " vs " << ToText(c.b);
  }
}

}  // namespace
}  // namespace platform
