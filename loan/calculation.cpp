#include <string>

#include "loan/arithmetic.h"
#include "loan/controls.h"
#include "loan/routines.h"
#include "loan/rules.h"
#include "loan/shared_writes.h"
#include "loan/texts.h"

namespace loan {

void OnCalculateClicked(Form& form) {
  if (form.Text(编辑框11) == kNoLoan) {
    form.SetText(编辑框7, kNoLoan);
    return;
  }
  const double byBase = Number(form, 编辑框14);
  const double byPrice = Number(form, 编辑框15);
  // The smaller amount is lent; a tie takes the amount by base.
  const std::string_view chosen = platform::IsAbove(byBase, byPrice) ? 编辑框15 : 编辑框14;
  form.SetText(编辑框7, form.Text(chosen) + std::string(kYuan));
}

void OnLoanableAmountChanged(Form& form) {
  if (platform::IsAbove(Number(form, 编辑框7), 0)) {
    UnlockBox(form, 编辑框8);
  } else {
    form.SetText(编辑框8, "");
    LockBox(form, 编辑框8);
  }
}

void OnDesiredAmountChanged(Form& form) {
  // Only an amount above 0 is measured against the loanable amount: the
  // emptied box must never be refused, or emptying it would recurse without
  // end whenever the loanable amount is negative.
  const double desired = Number(form, 编辑框8);
  if (platform::IsAbove(desired, 0) && platform::IsAbove(desired, Number(form, 编辑框7))) {
    form.ShowMessageBox(kAmountTooLarge);
    form.SetText(编辑框8, "");
    form.SetControlFocus(按钮1);
  }

  if (platform::IsAbove(Number(form, 编辑框8), 0)) {
    form.SetText(编辑框10, form.Text(编辑框16) + std::string(kYears));
  } else {
    form.SetText(编辑框10, "");
  }

  if (platform::IsAbove(Number(form, 编辑框8), 0)) {
    const double amount = Number(form, 编辑框8);
    const double bases = Stored(Extended{Number(form, 编辑框1)} + Number(form, 编辑框2));
    const double years = Stored(Extended{amount} / bases / kPerBaseAndYear);
    const double least = Stored(Extended{static_cast<double>(platform::FloorToInteger(years))} + 1.0);
    form.SetText(编辑框9, platform::ToText(least) + std::string(kYears));
  } else {
    form.SetText(编辑框9, "");
  }
}

}  // namespace loan
