/*
 * Checks, by tables of input and expected result, which single characters a whole-number box lets
 * in and how its text becomes a signed 32-bit number. The filter sees one character without its
 * position, so "--5" is made of accepted characters only, and normalising has to cope with it.
 */
#include "platform/whole_number.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// The control characters listed below U+0020 pass along with the digits and the minus, but 0x7F
// does not. The last two rows lie beyond the Unicode range and must be refused, not cut down to a
// smaller value.
TEST(AcceptsTypedCharacterTest, Table) {
  const struct {
    char32_t c;
    bool accepted;
  } cases[] = {
      {U'0', true},       {U'5', true},           {U'9', true},       {U'-', true},       {0x00, true},
      {U'\b', true},      {U'\t', true},          {U'\r', true},      {0x1B, true},       {0x1F, true},
      {U' ', false},      {0x7F, false},          {U'/', false},      {U':', false},      {U'.', false},
      {U',', false},      {U'+', false},          {U'a', false},      {U'e', false},      {U'E', false},
      {U'\uFF10', false}, {U'\uFF19', false},     {U'\uFF0D', false}, {U'\u2212', false}, {U'\u3000', false},
      {0x80, false},      {U'\U0001F4B0', false}, {0x10, true},       {0x110000, false},  {0xFFFFFFFF, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AcceptsTypedCharacter(c.c), c.accepted) << "U+" << std::hex << static_cast<unsigned long>(c.c);
  }
}

TEST(NormaliseWholeNumberTest, Table) {
  const struct {
    // A string with its own length, so that the last row keeps its zero byte; reading must stop
    // there and give "4".
    std::string text;
    const char* expected;
  } cases[] = {
      {"200", "200"},
      {"0200", "200"},
      {"+5", "5"},
      {"-12", "-12"},
      {"  -12ab", "-12"},
      {" \t\n\v\f\r7", "7"},
      {"12 34", "12"},
      {"1.9", "1"},
      {"-1.9", "-1"},
      {"1e5", "1"},
      {"1,000", "1"},
      {"2147483647", "2147483647"},
      {"2147483648", "2147483647"},
      {"99999999999", "2147483647"},
      {"-2147483648", "-2147483648"},
      {"-2147483649", "-2147483648"},
      {"-99999999999", "-2147483648"},
      {"000000000002147483647", "2147483647"},
      // Zero and text without a digit both leave the box empty.
      {"", ""},
      {"0", ""},
      {"000", ""},
      {"-0", ""},
      {"+0", ""},
      {"-", ""},
      {"abc", ""},
      {"--5", ""},
      {"+-5", ""},
      {"- 5", ""},
      {"a5", ""},
      // Only ASCII counts: no full-width digits, signs or spaces.
      {"１２３", ""},
      {"－５", ""},
      {"\u3000"
       "5",
       ""},
      {"5１", "5"},
      {"\xFF"
       "5",
       ""},
      {std::string("4\0"
                   "2",
                   3),
       "4"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NormaliseWholeNumber(c.text), c.expected) << '"' << c.text << '"';
  }
}

// Length alone decides nothing: leading zeros are skipped however many there are, while a million
// nines stop at the limit for their sign.
TEST(NormaliseWholeNumberTest, MillionDigitsSaturate) {
  constexpr std::size_t kMillion = 1'000'000;
  const std::string nines(kMillion, '9');
  const std::string zeros(kMillion, '0');
  EXPECT_EQ(NormaliseWholeNumber(nines), "2147483647");
  EXPECT_EQ(NormaliseWholeNumber("-" + nines), "-2147483648");
  EXPECT_EQ(NormaliseWholeNumber(zeros + "5"), "5");
  EXPECT_EQ(NormaliseWholeNumber("-" + zeros), "");
  // Digits that would wrap a 64-bit accumulator back into range.
  EXPECT_EQ(NormaliseWholeNumber("18446744073709551621"), "2147483647");
  // The digits are 2^64 + 5, so a wrapped sum would come out as -5 here.
  EXPECT_EQ(NormaliseWholeNumber("-18446744073709551621"), "-2147483648");
}

}  // namespace
}  // namespace platform
