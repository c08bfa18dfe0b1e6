/*
 * Works out the share of the price lent from the selected loan counts and, for a second-hand
 * house, its age. New and second-hand paths write the same box, so the last one run decides what
 * it shows. Each then clears the loanable amount, which rested on the old share.
 */
#include <string>

#include "loan/arithmetic.h"
#include "loan/controls.h"
#include "loan/routines.h"
#include "loan/rules.h"
#include "loan/shared_writes.h"
#include "loan/texts.h"

namespace loan {

namespace {

// Share of the price lent, by earlier provident-fund loans (rows) and bank
// loans (columns); 0 means no new loan. A second-hand house lends wherever a
// new house would, at a rate set by its age instead.
constexpr int kFundLoanCounts = 3;
constexpr int kBankLoanCounts = 4;
constexpr double kNewHouseRatio[kFundLoanCounts][kBankLoanCounts] = {
    {0.8, 0.7, 0.6, 0},
    {0.7, 0.6, 0, 0},
    {0, 0, 0, 0},
};

constexpr double kNewerHouseAge = 5;
constexpr double kNewerHouseRatio = 0.6;
constexpr double kOlderHouseRatio = 0.5;

// Checks upper bounds only; callers must turn away a negative selection first, or it would index
// before the table.
double NewHouseRatio(int fundLoans, int bankLoans) {
  if (fundLoans >= kFundLoanCounts || bankLoans >= kBankLoanCounts) return 0;
  return kNewHouseRatio[fundLoans][bankLoans];
}

// A ratio of 0 becomes the text that OnCalculateClicked compares against to stop early.
std::string RatioText(double ratio) { return ratio > 0 ? platform::ToText(ratio) : std::string(kNoLoan); }

// Empty means an input is still missing or the year is too old; kNoLoan means the counts rule a
// loan out.
std::string SecondHandRatio(const Form& form) {
  const int fundLoans = form.Selection(组合框4);
  if (fundLoans < 0) return "";
  const int bankLoans = form.Selection(组合框5);
  if (bankLoans < 0) return "";
  if (platform::IsBelow(Number(form, 编辑框5), kOldestBuildYear)) return "";
  if (NewHouseRatio(fundLoans, bankLoans) == 0) return std::string(kNoLoan);
  // Exactly 5 years still counts as newer: 2019 - 2014 = 5 gives 0.6, 2019 - 2013 = 6 gives 0.5.
  const double age = Stored(Extended{Number(form, 编辑框4)} - Number(form, 编辑框5));
  return RatioText(platform::IsAbove(age, kNewerHouseAge) ? kOlderHouseRatio : kNewerHouseRatio);
}

}  // namespace

void OnNewHouseLoanCountChanged(Form& form) { UpdateNewHouseLoanRatio(form); }

void UpdateNewHouseLoanRatio(Form& form) {
  std::string ratio;
  const int fundLoans = form.Selection(组合框1);
  if (fundLoans >= 0) {
    const int bankLoans = form.Selection(组合框2);
    if (bankLoans >= 0) ratio = RatioText(NewHouseRatio(fundLoans, bankLoans));
  }
  form.SetText(编辑框11, ratio);
  ClearLoanableAmount(form);
}

void OnSecondHandLoanCountChanged(Form& form) { UpdateSecondHandLoanRatio(form); }

void UpdateSecondHandLoanRatio(Form& form) {
  form.SetText(编辑框11, SecondHandRatio(form));
  ClearLoanableAmount(form);
}

}  // namespace loan
