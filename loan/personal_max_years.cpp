/*
 * Derives the borrower's longest term from retirement age, birth year and the current year, and
 * leaves it empty when the age or birth year is out of range.
 */
#include "loan/arithmetic.h"
#include "loan/controls.h"
#include "loan/routines.h"
#include "loan/shared_writes.h"

namespace loan {

namespace {
constexpr double kLeastRetirementValue = 50;
constexpr double kBirthYearAfter = 1950;
constexpr std::int32_t kMaxYears = 30;
}  // namespace

void OnPersonalInputChanged(Form& form) { UpdatePersonalMaxYears(form); }

void UpdatePersonalMaxYears(Form& form) {
  // The stored item value counts, not the age in the caption: "男60退休" is 65.
  const double retirement = form.GetComboItemValue(组合框3, form.Selection(组合框3));
  std::string years;
  // With no item selected the value is -1, which fails this test and leaves the years empty.
  if (!platform::IsBelow(retirement, kLeastRetirementValue)) {
    const double birth = Number(form, 编辑框3);
    if (platform::IsAbove(birth, kBirthYearAfter)) {
      // Age 60, year 2024 and birth year 1980 give 60 - 2024 = -1964, then 16 years.
      const double untilNow = Stored(Extended{retirement} - Number(form, 编辑框4));
      const double left = Stored(Extended{untilNow} + birth);
      years = platform::IsAbove(left, kMaxYears) ? platform::ToText(kMaxYears) : platform::ToText(left);
    }
  }
  form.SetText(编辑框12, years);
  ClearLoanableAmount(form);
}

}  // namespace loan
