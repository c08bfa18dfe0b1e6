// The window's event routines and the computations they share. Each reads
// what it needs from the form, writes its results back, and keeps nothing.
#pragma once

#include "platform/form.h"

namespace loan {

using platform::Form;

// Start-up
void OnWindowCreated(Form& form);

// Personal maximum loan years
void OnPersonalInputChanged(Form& form);
void UpdatePersonalMaxYears(Form& form);

// Ownership form and house type
void OnJointOwnershipClicked(Form& form);
void OnSoleOwnershipClicked(Form& form);
void OnNewHouseClicked(Form& form);
void OnSecondHandHouseClicked(Form& form);

// Loan ratio
void OnNewHouseLoanCountChanged(Form& form);
void UpdateNewHouseLoanRatio(Form& form);
void OnSecondHandLoanCountChanged(Form& form);
void UpdateSecondHandLoanRatio(Form& form);

// Year built and house maximum years
void OnBuildYearChanged(Form& form);
void OnBuildYearLostFocus(Form& form);

// Loanable years
void OnPersonalMaxYearsChanged(Form& form);
void OnHouseMaxYearsChanged(Form& form);
void UpdateLoanableYears(Form& form);

// Loanable amounts by base and by price
void OnBaseOrYearsChanged(Form& form);
void UpdateLoanableByBase(Form& form);
void OnPriceOrRatioChanged(Form& form);
void UpdateLoanableByPrice(Form& form);

// Loan calculation and desired amount
void OnCalculateClicked(Form& form);
void OnLoanableAmountChanged(Form& form);
void OnDesiredAmountChanged(Form& form);

}  // namespace loan
