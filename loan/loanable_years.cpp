#include <string>

#include "loan/arithmetic.h"
#include "loan/controls.h"
#include "loan/routines.h"
#include "loan/shared_writes.h"

namespace loan {

void OnPersonalMaxYearsChanged(Form& form) {
  // A new house is limited by the borrower alone.
  if (form.IsChecked(单选框4)) form.SetText(编辑框13, form.Text(编辑框12));
  UpdateLoanableYears(form);
}

void OnHouseMaxYearsChanged(Form& form) { UpdateLoanableYears(form); }

void UpdateLoanableYears(Form& form) {
  const double personal = Number(form, 编辑框12);
  const double house = Number(form, 编辑框13);
  std::string years;
  if (platform::IsAbove(personal, 0) && platform::IsAbove(house, 0)) {
    // The shorter term wins; a tie takes the personal years.
    years = form.Text(platform::IsAbove(personal, house) ? 编辑框13 : 编辑框12);
  }
  form.SetText(编辑框16, years);
  ClearLoanableAmount(form);
}

}  // namespace loan
