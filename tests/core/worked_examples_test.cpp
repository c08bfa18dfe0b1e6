// Whole sessions driven key by key, as a user fills in the window.
#include <gtest/gtest.h>

#include "loan/controls.h"
#include "tests/support/driver.h"

namespace {

using namespace loan;
using testing_support::Driver;

// Single borrower, base 5000, born 1980, 男60退休, new house with no earlier
// loans, price 600000.
void FillFirstExample(Driver& d) { ASSERT_TRUE(d.FillNewHouse("5000", "1980", 0, "600000")); }

// The loanable amount is the smaller of 编辑框14 and 编辑框15, here 400000 against 480000; the couple's
// example below takes the other side.
TEST(WorkedExamples, SingleBorrowerNewHouse) {
  Driver d;
  FillFirstExample(d);
  EXPECT_EQ(d.Text(编辑框11), "0.8");
  EXPECT_EQ(d.Text(编辑框14), "400000");
  EXPECT_EQ(d.Text(编辑框15), "480000");
  EXPECT_EQ(d.Text(编辑框16), "30");
  EXPECT_TRUE(d.form().IsDisabled(编辑框8));

  ASSERT_TRUE(d.Click(按钮1));
  EXPECT_EQ(d.Text(编辑框7), "400000元");
  EXPECT_FALSE(d.form().IsDisabled(编辑框8));

  ASSERT_TRUE(d.Type(编辑框8, "3"));
  EXPECT_EQ(d.Text(编辑框10), "30年");
  EXPECT_EQ(d.Text(编辑框9), "1年");
  // Typing adds to the 3 already there, so the amount is now 300000 and the least term is worked
  // out again.
  ASSERT_TRUE(d.Type(编辑框8, "00000"));
  EXPECT_EQ(d.Text(编辑框10), "30年");
  EXPECT_EQ(d.Text(编辑框9), "12年");

  ASSERT_TRUE(d.Clear(编辑框8));
  EXPECT_EQ(d.Text(编辑框10), "");
  EXPECT_EQ(d.Text(编辑框9), "");
  ASSERT_TRUE(d.Type(编辑框8, "400000"));
  EXPECT_EQ(d.Text(编辑框10), "30年");
  EXPECT_EQ(d.Text(编辑框9), "15年");
  EXPECT_TRUE(d.host().messages.empty());
}

// The click writes 0 into 编辑框2, so it has to come before the second base of 4000 is filled in.
TEST(WorkedExamples, CoupleSecondHandHouse) {
  Driver d;
  ASSERT_TRUE(d.Click(单选框1));
  EXPECT_EQ(d.Text(编辑框2), "0");
  ASSERT_TRUE(d.Fill(编辑框1, "6000"));
  ASSERT_TRUE(d.Fill(编辑框2, "4000"));
  ASSERT_TRUE(d.Fill(编辑框3, "1970"));
  ASSERT_TRUE(d.Choose(组合框3, 1));
  ASSERT_TRUE(d.Click(单选框5));
  ASSERT_TRUE(d.Fill(编辑框5, "2005"));
  ASSERT_TRUE(d.Choose(组合框4, 1));
  ASSERT_TRUE(d.Choose(组合框5, 0));
  ASSERT_TRUE(d.Fill(编辑框6, "1000000"));
  EXPECT_EQ(d.Text(编辑框11), "0.5");
  EXPECT_EQ(d.Text(编辑框14), "600000");
  EXPECT_EQ(d.Text(编辑框15), "500000");
  EXPECT_EQ(d.Text(编辑框16), "15");

  ASSERT_TRUE(d.Click(按钮1));
  EXPECT_EQ(d.Text(编辑框7), "500000元");

  struct Case {
    const char* desired;
    const char* most;
    const char* least;
  };
  // The second amount equals the loanable 500000 and is still accepted; the limit itself is
  // allowed.
  for (const Case& c : {Case{"450000", "15年", "9年"}, Case{"500000", "15年", "10年"}}) {
    SCOPED_TRACE(c.desired);
    EXPECT_TRUE(d.Clear(编辑框8));
    EXPECT_TRUE(d.Type(编辑框8, c.desired));
    EXPECT_EQ(d.Text(编辑框10), c.most);
    EXPECT_EQ(d.Text(编辑框9), c.least);
  }
  EXPECT_TRUE(d.host().messages.empty());

  ASSERT_TRUE(d.Clear(编辑框8));
  // Every shorter prefix, up to 50000, is within the limit, so only the last key brings the
  // refusal. It empties the amount and both terms but leaves the loanable amount and the box
  // usable for another try.
  d.Type(编辑框8, "500001");
  EXPECT_EQ(d.host().messages, std::vector<std::string>{"贷款金额要小于可贷款金额"});
  EXPECT_EQ(d.Text(编辑框8), "");
  EXPECT_EQ(d.Text(编辑框10), "");
  EXPECT_EQ(d.Text(编辑框9), "");
  EXPECT_EQ(d.form().Focus(), d.Index(按钮1));
  EXPECT_FALSE(d.form().IsDisabled(编辑框8));
  EXPECT_EQ(d.form().State(d.Index(编辑框8)).background, platform::kWhite);
  EXPECT_EQ(d.Text(编辑框7), "500000元");
}

// 270000 over 25 years is 10800 a year, so dividing the desired 270000 by that gives exactly 25.
// The least term is still the quotient plus one, 26, just as a broken quotient is cut and then
// raised by one.
TEST(WorkedExamples, WholeQuotientGivesOneYearMore) {
  Driver d;
  ASSERT_TRUE(d.FillNewHouse("2000", "1975", 0, "400000"));
  EXPECT_EQ(d.Text(编辑框16), "25");
  ASSERT_TRUE(d.Click(按钮1));
  EXPECT_EQ(d.Text(编辑框7), "270000元");
  ASSERT_TRUE(d.Type(编辑框8, "270000"));
  EXPECT_EQ(d.Text(编辑框10), "25年");
  EXPECT_EQ(d.Text(编辑框9), "26年");
}

// A negative base makes the loanable amount negative; emptying the desired
// amount must still end the chain, and nothing may be refused.
TEST(WorkedExamples, NegativeLoanableAmountLocksDesiredAmountQuietly) {
  Driver d;
  FillFirstExample(d);
  // The negative amount is below the price-based limit, so it passes through as the smaller one
  // and reaches 编辑框7 unchanged.
  ASSERT_TRUE(d.Fill(编辑框1, "-5000"));
  EXPECT_EQ(d.Text(编辑框14), "-810000");
  ASSERT_TRUE(d.Click(按钮1));
  EXPECT_EQ(d.Text(编辑框7), "-810000元");
  EXPECT_TRUE(d.form().IsDisabled(编辑框8));
  EXPECT_EQ(d.Text(编辑框8), "");
  EXPECT_EQ(d.Text(编辑框9), "");
  EXPECT_EQ(d.Text(编辑框10), "");
  EXPECT_TRUE(d.host().messages.empty());
  // Emptying a box can set off further change routines; the bound catches a chain that keeps
  // setting itself off.
  EXPECT_LE(d.host().deepestNesting, 8);
}

}  // namespace
