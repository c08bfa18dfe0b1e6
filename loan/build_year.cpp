/*
 * Turns the year built into the house's maximum loan years on each change, then refreshes the
 * second-hand ratio, which reads the same box; an implausible year is refused when focus leaves.
 */
#include <string>

#include "loan/arithmetic.h"
#include "loan/controls.h"
#include "loan/routines.h"
#include "loan/rules.h"
#include "loan/texts.h"

namespace loan {

namespace {
constexpr double kHouseLifeYears = 25;
constexpr std::int32_t kMaxHouseYears = 20;
// A plausible year built lies strictly between these.
constexpr double kAcceptedAfter = 1980;
constexpr double kAcceptedBefore = 2020;
}  // namespace

void OnBuildYearChanged(Form& form) {
  std::string years;
  if (!platform::IsBelow(Number(form, 编辑框5), kOldestBuildYear)) {
    // The result is 25 less the house's age, capped at 20: in 2019, a house of 2010 gives -1994 +
    // 2010 = 16, one of 2016 gives 22, so 20.
    const double lifeLeftNow = Stored(Extended{kHouseLifeYears} - Number(form, 编辑框4));
    const double houseYears = Stored(Extended{lifeLeftNow} + Number(form, 编辑框5));
    years =
        platform::IsBelow(houseYears, kMaxHouseYears) ? platform::ToText(houseYears) : platform::ToText(kMaxHouseYears);
  }
  form.SetText(编辑框13, years);
  UpdateSecondHandLoanRatio(form);
}

void OnBuildYearLostFocus(Form& form) {
  if (platform::IsAbove(Number(form, 编辑框5), kAcceptedAfter) &&
      platform::IsBelow(Number(form, 编辑框5), kAcceptedBefore)) {
    return;
  }
  form.ShowMessageBox(kBadBuildYear);
  form.SetText(编辑框5, "");
  form.SetControlFocus(单选框2);
}

}  // namespace loan
