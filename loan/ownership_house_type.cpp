#include "loan/arithmetic.h"
#include "loan/controls.h"
#include "loan/routines.h"

namespace loan {

using platform::kGrey;
using platform::kWhite;

void OnJointOwnershipClicked(Form& form) {
  form.SetDisabled(编辑框2, false);
  form.SetText(编辑框2, platform::ToText(std::int32_t{0}));
  form.SetBackground(编辑框2, kWhite);
  form.SetText(编辑框7, "");
}

void OnSoleOwnershipClicked(Form& form) {
  form.SetDisabled(编辑框2, true);
  form.SetText(编辑框2, "");
  form.SetBackground(编辑框2, kGrey);
  form.SetText(编辑框7, "");
}

void OnNewHouseClicked(Form& form) {
  form.SetDisabled(编辑框5, true);
  form.SetText(编辑框5, "");
  form.SetBackground(编辑框5, kGrey);
  form.SetDisabled(组合框1, false);
  form.SetDisabled(组合框2, false);
  form.SetDisabled(组合框4, true);
  form.SetDisabled(组合框5, true);
  form.SetSelection(组合框4, -1);
  form.SetSelection(组合框5, -1);
  // A new house may be financed as long as the borrower's own years allow.
  form.SetText(编辑框13, form.Text(编辑框12));
  form.SetText(编辑框11, "");
  form.SetText(编辑框7, "");
}

void OnSecondHandHouseClicked(Form& form) {
  form.SetDisabled(编辑框5, false);
  form.SetBackground(编辑框5, kWhite);
  form.SetDisabled(组合框1, true);
  form.SetSelection(组合框1, -1);
  form.SetDisabled(组合框2, true);
  form.SetSelection(组合框2, -1);
  form.SetDisabled(组合框4, false);
  form.SetDisabled(组合框5, false);
  form.SetText(编辑框13, "");
  form.SetText(编辑框11, "");
  form.SetText(编辑框7, "");
}

}  // namespace loan
