// Steps the routine tests share: filling parts of the window as a user does,
// and reading what the routines left. The current year is 2015 unless a case
// pins another.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"
#include "tests/support/driver.h"
#include "tests/support/rule_cases.h"

namespace routine_steps {

using testing_support::Driver;

inline constexpr int kNoCategory = rule_cases::kNoItem;
using rule_cases::k女55;
using rule_cases::k女特殊50;
using rule_cases::k男60;
using rule_cases::k男特殊55;

inline const std::string kBadYear = "请填写正确的年限";
inline const std::string kTooMuch = "贷款金额要小于可贷款金额";

platform::Colour Background(Driver& d, std::string_view box);

void StartTrace(Driver& d);
// The texts that routines wrote into a box since the trace started.
std::vector<std::string> Writes(Driver& d, std::string_view box);
int Runs(Driver& d, std::string_view routine);

// Retirement category (when one is given) and birth year, as typed.
void SetPersonal(Driver& d, int category, std::string_view birth);

// Second-hand house with both loan counts chosen and the year built typed
// (the box is left, so the year is judged as well).
void SetSecondHand(Driver& d, int fundLoans, int bankLoans, std::string_view built);

// Ways of arriving at a loan ratio.
enum class Ratio { k08, k07, k05, kNoLoan, kNone };
void SetRatio(Driver& d, Ratio ratio);
// The way to a ratio text of 0.8, 0.7, 0.5, 不能贷款 or none.
Ratio RatioOf(std::string_view text);

// Whether a text typed into a whole-number box and left stays as it is
// (every key passes the filter and leaving rewrites nothing).
bool TypingKeeps(Driver& d, std::string_view box, std::string_view text);
// Types the text and leaves the box; a text that typing would not keep is
// pasted instead, and the focus stays in the box.
bool Enter(Driver& d, std::string_view box, std::string_view text);

// Single borrower, base 5000, born 1980, 男60退休, new house with no earlier
// loans, price 600000: 400000 by base, 480000 by price, 30 years.
void FillFirstExample(Driver& d);

// The result boxes emptied and the desired amount locked.
void ExpectLocked(Driver& d);

}  // namespace routine_steps
