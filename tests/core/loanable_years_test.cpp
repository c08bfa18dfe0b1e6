// Loanable years: the shorter of the personal and the house maximum years.
#include <gtest/gtest.h>

#include "loan/controls.h"
#include "tests/core/routine_steps.h"

namespace {

using namespace loan;
using namespace routine_steps;

TEST(RoutineLoanableYears, SmallerOfPersonalAndHouseYears) {
  for (const rule_cases::LoanableYears& c : rule_cases::kLoanableYears) {
    SCOPED_TRACE(c.what);
    for (bool personalFirst : {true, false}) {
      SCOPED_TRACE(personalFirst ? "personal inputs first" : "house inputs first");
      Driver d(platform::DateTime{c.now, 6, 1, 12, 0, 0});
      if (personalFirst) SetPersonal(d, c.item, c.birth);
      EXPECT_TRUE(d.Click(单选框5));
      EXPECT_TRUE(d.Fill(编辑框5, c.built));
      if (!personalFirst) SetPersonal(d, c.item, c.birth);
      EXPECT_EQ(d.Text(编辑框12), c.personal);
      EXPECT_EQ(d.Text(编辑框13), c.house);
      EXPECT_EQ(d.Text(编辑框16), c.loanable);
    }
  }
}

TEST(RoutineLoanableYears, SecondHandKeepsHouseYearsWhenPersonalYearsChange) {
  Driver d;
  SetPersonal(d, k男60, "1990");
  ASSERT_TRUE(d.Click(单选框5));
  ASSERT_TRUE(d.Fill(编辑框5, "2010"));
  ASSERT_EQ(d.Text(编辑框16), "20");
  ASSERT_TRUE(d.Fill(编辑框3, "1962"));
  EXPECT_EQ(d.Text(编辑框12), "12");
  EXPECT_EQ(d.Text(编辑框13), "20");
  EXPECT_EQ(d.Text(编辑框16), "12");
}

TEST(RoutineLoanableYears, NewHouseYearsFollowThePersonalYears) {
  Driver d;
  ASSERT_TRUE(d.Fill(编辑框3, "1990"));
  ASSERT_TRUE(d.Click(单选框4));
  ASSERT_EQ(d.Text(编辑框13), "");

  StartTrace(d);
  ASSERT_TRUE(d.Choose(组合框3, k男60));
  EXPECT_EQ(d.Text(编辑框13), "30");
  EXPECT_EQ(d.Text(编辑框16), "30");
  // The copy into the house years and the years step itself each write the
  // loanable years, and every step clears the loanable amount.
  EXPECT_EQ(Runs(d, "OnBaseOrYearsChanged"), 2);
  EXPECT_EQ(Writes(d, 编辑框7).size(), 5u);

  ASSERT_TRUE(d.Fill(编辑框3, "1950"));
  EXPECT_EQ(d.Text(编辑框12), "");
  EXPECT_EQ(d.Text(编辑框13), "");
  EXPECT_EQ(d.Text(编辑框16), "");
}

}  // namespace
