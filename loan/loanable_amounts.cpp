/*
 * Works out two loanable amounts, one from the contribution bases and the years, one from price
 * and ratio, and writes them to 编辑框14 and 编辑框15. Each handler recomputes its amount first and then
 * empties the loanable amount, which was worked out from the earlier inputs.
 */
#include "loan/arithmetic.h"
#include "loan/controls.h"
#include "loan/routines.h"
#include "loan/rules.h"
#include "loan/shared_writes.h"

namespace loan {

namespace {
constexpr std::int32_t kCapWithCoOwner = 600000;
constexpr std::int32_t kCapAlone = 400000;
constexpr double kThousand = 1000;

// Rounds down to whole thousands; the lift in FloorToInteger keeps products
// such as 90000 × 0.7 from losing a thousand.
std::string WholeThousands(double amount) {
  // An amount of 123456 becomes 123.456, floors to 123 and comes back as "123000".
  const double thousands = Stored(Extended{amount} / kThousand);
  const std::int32_t whole = platform::FloorToInteger(thousands);
  return platform::ToText(Stored(Extended{static_cast<double>(whole)} * kThousand));
}
}  // namespace

void OnBaseOrYearsChanged(Form& form) {
  UpdateLoanableByBase(form);
  ClearLoanableAmount(form);
}

void UpdateLoanableByBase(Form& form) {
  const std::int32_t cap = platform::IsAbove(Number(form, 编辑框2), 0) ? kCapWithCoOwner : kCapAlone;
  const double bases = Stored(Extended{Number(form, 编辑框1)} + Number(form, 编辑框2));
  // Bases of 5000 in total over 20 years give 5000 × 20 × 5.4 = 540000: below the 600000 cap, so
  // written as it is, but cut to 400000 when 编辑框2 holds nothing above zero.
  const double product = Stored(Extended{bases} * Number(form, 编辑框16) * kPerBaseAndYear);
  // The cap is tested on the unrounded product.
  form.SetText(编辑框14, platform::IsAbove(product, cap) ? platform::ToText(cap) : WholeThousands(product));
}

void OnPriceOrRatioChanged(Form& form) {
  UpdateLoanableByPrice(form);
  ClearLoanableAmount(form);
}

void UpdateLoanableByPrice(Form& form) {
  const double price = Number(form, 编辑框6);
  const double ratio = Number(form, 编辑框11);
  form.SetText(编辑框15, WholeThousands(Stored(Extended{price} * ratio)));
}

}  // namespace loan
