/*
 * Reacts to the ownership and house type choices by opening the inputs that apply and locking or
 * emptying the others. Each content write can run further routines before the next line, so the
 * order of the writes matters.
 */
#include "loan/arithmetic.h"
#include "loan/controls.h"
#include "loan/routines.h"
#include "loan/shared_writes.h"

namespace loan {

void OnJointOwnershipClicked(Form& form) {
  // A "0" here keeps UpdateLoanableByBase on the lower cap until a base above zero is entered.
  UnlockBox(form, 编辑框2, platform::ToText(std::int32_t{0}));
  ClearLoanableAmount(form);
}

void OnSoleOwnershipClicked(Form& form) {
  LockBox(form, 编辑框2, "");
  ClearLoanableAmount(form);
}

void OnNewHouseClicked(Form& form) {
  LockBox(form, 编辑框5, "");
  form.SetDisabled(组合框1, false);
  form.SetDisabled(组合框2, false);
  form.SetDisabled(组合框4, true);
  form.SetDisabled(组合框5, true);
  form.SetSelection(组合框4, -1);
  form.SetSelection(组合框5, -1);
  // A new house may be financed as long as the borrower's own years allow.
  form.SetText(编辑框13, form.Text(编辑框12));
  // SetSelection fires no event, so the old ratio would stay if it were not emptied here.
  form.SetText(编辑框11, "");
  ClearLoanableAmount(form);
}

void OnSecondHandHouseClicked(Form& form) {
  UnlockBox(form, 编辑框5);
  form.SetDisabled(组合框1, true);
  form.SetSelection(组合框1, -1);
  form.SetDisabled(组合框2, true);
  form.SetSelection(组合框2, -1);
  form.SetDisabled(组合框4, false);
  form.SetDisabled(组合框5, false);
  form.SetText(编辑框13, "");
  form.SetText(编辑框11, "");
  ClearLoanableAmount(form);
}

}  // namespace loan
