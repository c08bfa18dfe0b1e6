// Loanable amounts by contribution base and by house price.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loan/controls.h"
#include "tests/core/routine_steps.h"

namespace {

using namespace loan;
using namespace routine_steps;

// Entered first, a base must survive being left; entered last it may be any
// text a paste can bring.
TEST(RoutineAmounts, ByContributionBase) {
  for (const rule_cases::AmountByBase& c : rule_cases::kAmountsByBase) {
    SCOPED_TRACE(c.what);
    for (bool basesFirst : {true, false}) {
      SCOPED_TRACE(basesFirst ? "bases first" : "bases last");
      Driver d;
      // A base that would not survive being left is skipped in this order and tested with the
      // bases last. A null coBase means that no co-owner base is typed.
      if (basesFirst &&
          (!TypingKeeps(d, 编辑框1, c.base) || (c.coBase != nullptr && !TypingKeeps(d, 编辑框2, c.coBase)))) {
        continue;
      }
      const auto enterBases = [&] {
        EXPECT_TRUE(Enter(d, 编辑框1, c.base));
        if (c.coBase != nullptr) {
          EXPECT_TRUE(Enter(d, 编辑框2, c.coBase));
        }
      };
      // Joint ownership comes before the bases: its click opens 编辑框2 and writes "0" there, which
      // would overwrite a co-owner base typed earlier.
      if (c.joint) {
        EXPECT_TRUE(d.Click(单选框1));
      }
      if (basesFirst) enterBases();
      SetPersonal(d, c.item, c.birth);
      // A new house takes over the personal years, so no year built is needed to reach c.years.
      EXPECT_TRUE(d.Click(单选框4));
      if (!basesFirst) enterBases();
      EXPECT_EQ(d.Text(编辑框16), c.years);
      EXPECT_EQ(d.Text(编辑框14), c.amount);
    }
  }
}

TEST(RoutineAmounts, ByBaseFollowsEachKey) {
  Driver d;
  SetPersonal(d, k男60, "1990");
  ASSERT_TRUE(d.Click(单选框4));
  ASSERT_EQ(d.Text(编辑框16), "30");
  StartTrace(d);
  ASSERT_TRUE(d.Type(编辑框1, "5000"));
  // The figures fit base x 5.4 x 30 years, cut to whole thousands: 5 gives 810 and so 0, 50 gives
  // 8100 and so 8000, 500 gives 81000. 5000 would give 810000 and is held at 400000.
  EXPECT_EQ(Writes(d, 编辑框14), (std::vector<std::string>{"0", "8000", "81000", "400000"}));
  EXPECT_EQ(Runs(d, "OnBaseOrYearsChanged"), 4);
}

TEST(RoutineAmounts, ByHousePrice) {
  for (const rule_cases::AmountByPrice& c : rule_cases::kAmountsByPrice) {
    SCOPED_TRACE(std::string(c.price) + " at \"" + c.ratio + "\"");
    for (bool priceFirst : {false, true}) {
      SCOPED_TRACE(priceFirst ? "price first" : "ratio first");
      Driver d;
      if (priceFirst && !TypingKeeps(d, 编辑框6, c.price)) continue;
      if (priceFirst) {
        EXPECT_TRUE(d.Fill(编辑框6, c.price));
      }
      SetRatio(d, RatioOf(c.ratio));
      if (!priceFirst) {
        EXPECT_TRUE(Enter(d, 编辑框6, c.price));
      }
      // Confirms the ratio that SetRatio was asked for, since the amount below depends on it.
      EXPECT_EQ(d.Text(编辑框11), c.ratio);
      EXPECT_EQ(d.Text(编辑框15), c.amount);
    }
  }
}

}  // namespace
