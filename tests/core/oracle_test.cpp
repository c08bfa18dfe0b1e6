// The model of the rules pinned to worked figures and to whole sessions, so
// that the random sessions compare the window against something trusted.
#include "tests/support/oracle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/rule_cases.h"

namespace {

using testing_support::Ctl;
using testing_support::Oracle;
namespace model = testing_support::model;

// ---- the model's formulas, on the figures the routines are held to ----

std::string Year(int year) { return std::to_string(year); }

// The window is driven through this same table in the personal years test, so a row that fails on
// one side only tells whether the model or the window departs from the rule.
TEST(Model, PersonalMaxYears) {
  for (const rule_cases::PersonalYears& c : rule_cases::kPersonalYears) {
    EXPECT_EQ(model::PersonalMaxYears(c.item, c.birth, Year(c.now)), c.years) << c.what;
  }
}

TEST(Model, HouseMaxYears) {
  for (const rule_cases::HouseYears& c : rule_cases::kHouseYears) {
    EXPECT_EQ(model::HouseMaxYears(c.built, Year(c.now)), c.years) << c.built << " in " << c.now;
  }
}

// Both terms come ready made from the table, so an error in working out either of them cannot show
// up here.
TEST(Model, LoanableYearsTakeTheShorterTermAndTheTieThePersonal) {
  for (const rule_cases::LoanableYears& c : rule_cases::kLoanableYears) {
    EXPECT_EQ(model::LoanableYears(c.personal, c.house), c.loanable) << c.what;
  }
}

TEST(Model, LoanRatios) {
  for (int fund = 0; fund < 3; ++fund) {
    for (int bank = 0; bank < 4; ++bank) {
      // The two indices print without a gap: "12" in a failure means fund 1, bank 2.
      EXPECT_EQ(model::NewHouseRatio(fund, bank), rule_cases::kNewHouseRatios[fund][bank]) << fund << bank;
    }
  }
  for (const rule_cases::Ratio& c : rule_cases::kNewHouseIncomplete) {
    EXPECT_EQ(model::NewHouseRatio(c.fundLoans, c.bankLoans), c.ratio) << c.what;
  }
  for (const rule_cases::Ratio& c : rule_cases::SecondHandRatios()) {
    // The ratio depends on the age of the house, and the rows are judged as of 2015, so the
    // current year is fixed here.
    EXPECT_EQ(model::SecondHandRatio(c.fundLoans, c.bankLoans, c.built, "2015"), c.ratio)
        << c.what << ": " << c.fundLoans << c.bankLoans;
  }
}

TEST(Model, AmountByBase) {
  for (const rule_cases::AmountByBase& c : rule_cases::kAmountsByBase) {
    // The model wants the text that 编辑框2 would hold. With no co-owner base in the row, that is the
    // "0" written by the joint ownership click, or nothing under sole ownership.
    const char* coBase = c.coBase != nullptr ? c.coBase : c.joint ? "0" : "";
    EXPECT_EQ(model::AmountByBase(c.base, coBase, c.years), c.amount) << c.what;
  }
}

TEST(Model, AmountByPrice) {
  for (const rule_cases::AmountByPrice& c : rule_cases::kAmountsByPrice) {
    EXPECT_EQ(model::AmountByPrice(c.price, c.ratio), c.amount) << c.price << " at " << c.ratio;
  }
}

// The rows below use these fields in another sense than their names: base holds the desired
// amount, coBase the borrower's base, years the co-owner's base and amount the expected shortest
// term.
struct BaseCase {
  const char* base;
  const char* coBase;
  const char* years;
  const char* amount;
};

TEST(Model, LoanableAmountAndTerms) {
  // The arguments are the ratio, the amount by base and the amount by price; the smaller amount
  // wins, here 400000 against 480000.
  EXPECT_EQ(model::LoanableAmount("0.8", "400000", "480000"), "400000元");
  EXPECT_EQ(model::LoanableAmount("0.5", "600000", "500000"), "500000元");
  EXPECT_EQ(model::LoanableAmount("0.8", "300000", "300000"), "300000元");
  // The amounts are the same in this line and the next. The ratio text alone decides between the
  // refusal and "0元".
  EXPECT_EQ(model::LoanableAmount("不能贷款", "400000", "0"), "不能贷款");
  EXPECT_EQ(model::LoanableAmount("", "400000", "0"), "0元");
  EXPECT_EQ(model::LoanableAmount("", "0", ""), "0元");

  // The terms fit the desired amount divided by 5.4 times the summed bases, whole part plus one.
  // 300000 / 27000 is 11.1 and gives 12年; 450000 / 54000 is 8.3 and gives 9年. Zero, a negative
  // amount and a lone minus sign give an empty term.
  const BaseCase terms[] = {
      {"300000", "5000", "", "12年"},
      {"400000", "5000", "", "15年"},
      {"450000", "6000", "4000", "9年"},
      {"500000", "6000", "4000", "10年"},
      {"270000", "2000", "", "26年"},  // 25 exactly, plus one
      {"3", "5000", "", "1年"},
      {"0", "5000", "", ""},
      {"-5", "5000", "", ""},
      {"-", "5000", "", ""},
  };
  for (const BaseCase& c : terms) EXPECT_EQ(model::MinYears(c.base, c.coBase, c.years), c.amount) << c.base;
  EXPECT_EQ(model::MaxYears("300000", "30"), "30年");
  EXPECT_EQ(model::MaxYears("0", "30"), "");
  // The desired amount opens for a positive amount only; zero, the refusal text and a negative
  // amount keep it shut.
  EXPECT_TRUE(model::OpensDesiredAmount("400000元"));
  EXPECT_FALSE(model::OpensDesiredAmount("0元"));
  EXPECT_FALSE(model::OpensDesiredAmount("不能贷款"));
  EXPECT_FALSE(model::OpensDesiredAmount("-810000元"));
}

// ---- the model's history, on whole sessions ----

TEST(Model, CoupleSecondHandHouseAndARefusedAmount) {
  Oracle o({2015, 6, 1, 12, 0, 0});
  ASSERT_TRUE(o.Click(Ctl::单选框1));
  EXPECT_EQ(o.Text(Ctl::编辑框2), "0");
  // The joint click has left "0" in the box, so it is emptied before the co-owner's base is typed.
  ASSERT_TRUE(o.Clear(Ctl::编辑框2));
  ASSERT_TRUE(o.Type(Ctl::编辑框1, U"6000"));
  ASSERT_TRUE(o.Type(Ctl::编辑框2, U"4000"));
  ASSERT_TRUE(o.Type(Ctl::编辑框3, U"1970"));
  ASSERT_TRUE(o.Choose(Ctl::组合框3, 1));
  ASSERT_TRUE(o.Click(Ctl::单选框5));
  ASSERT_TRUE(o.Type(Ctl::编辑框5, U"2005"));
  ASSERT_TRUE(o.Choose(Ctl::组合框4, 1));
  ASSERT_TRUE(o.Choose(Ctl::组合框5, 0));
  ASSERT_TRUE(o.Type(Ctl::编辑框6, U"1000000"));
  EXPECT_EQ(o.Text(Ctl::编辑框11), "0.5");
  EXPECT_EQ(o.Text(Ctl::编辑框14), "600000");
  EXPECT_EQ(o.Text(Ctl::编辑框15), "500000");
  EXPECT_EQ(o.Text(Ctl::编辑框16), "15");
  ASSERT_TRUE(o.Click(Ctl::按钮1));
  // By price 0.5 x 1000000 is 500000, below the 600000 by base, so the price sets the limit.
  EXPECT_EQ(o.Text(Ctl::编辑框7), "500000元");
  // Exactly the limit is still accepted. Its shortest term is 500000 / 54000, or 9.3, shown as
  // 10年.
  ASSERT_TRUE(o.Type(Ctl::编辑框8, U"500000"));
  EXPECT_EQ(o.Text(Ctl::编辑框10), "15年");
  EXPECT_EQ(o.Text(Ctl::编辑框9), "10年");
  ASSERT_TRUE(o.Clear(Ctl::编辑框8));
  // One more than the limit is refused: the box and its term are emptied and the focus goes to
  // 按钮1, but the box stays open for another try.
  ASSERT_TRUE(o.Type(Ctl::编辑框8, U"500001"));
  EXPECT_EQ(o.Messages(), std::vector<std::string>{"贷款金额要小于可贷款金额"});
  EXPECT_EQ(o.Text(Ctl::编辑框8), "");
  EXPECT_EQ(o.Text(Ctl::编辑框9), "");
  EXPECT_EQ(o.Focused(), Ctl::按钮1);
  EXPECT_FALSE(o.Disabled(Ctl::编辑框8));
}

TEST(Model, HouseClicksEmptyWhatOnlyLaterChoicesRestore) {
  Oracle o({2015, 6, 1, 12, 0, 0});
  ASSERT_TRUE(o.Type(Ctl::编辑框3, U"1980"));
  ASSERT_TRUE(o.Choose(Ctl::组合框3, 0));
  EXPECT_EQ(o.Text(Ctl::编辑框15), "");  // nothing has computed it yet
  ASSERT_TRUE(o.Click(Ctl::单选框4));
  EXPECT_EQ(o.Text(Ctl::编辑框13), "30");
  EXPECT_EQ(o.Text(Ctl::编辑框15), "0");
  ASSERT_TRUE(o.Choose(Ctl::组合框1, 0));
  ASSERT_TRUE(o.Choose(Ctl::组合框2, 0));
  EXPECT_EQ(o.Text(Ctl::编辑框11), "0.8");
  ASSERT_TRUE(o.Click(Ctl::单选框4));  // again: the selections stay, the ratio goes
  EXPECT_EQ(o.Selection(Ctl::组合框1), 0);
  EXPECT_EQ(o.Text(Ctl::编辑框11), "");
  // Choosing the entry that is already selected still counts as a choice and brings the ratio
  // back.
  ASSERT_TRUE(o.Choose(Ctl::组合框2, 0));
  EXPECT_EQ(o.Text(Ctl::编辑框11), "0.8");

  ASSERT_TRUE(o.Click(Ctl::单选框5));
  EXPECT_EQ(o.Selection(Ctl::组合框1), -1);
  ASSERT_TRUE(o.Type(Ctl::编辑框5, U"2005"));
  ASSERT_TRUE(o.Choose(Ctl::组合框4, 0));
  ASSERT_TRUE(o.Choose(Ctl::组合框5, 0));
  EXPECT_EQ(o.Text(Ctl::编辑框13), "15");
  ASSERT_TRUE(o.Click(Ctl::单选框5));  // again: the year stays, its house years go
  EXPECT_EQ(o.Text(Ctl::编辑框5), "2005");
  EXPECT_EQ(o.Text(Ctl::编辑框13), "");
  ASSERT_TRUE(o.Choose(Ctl::组合框4, 0));
  EXPECT_EQ(o.Text(Ctl::编辑框11), "0.5");
  EXPECT_EQ(o.Text(Ctl::编辑框13), "");  // only a write of the year brings them back
  // Deleting and retyping the last digit changes the year to 200 and back to 2005, and the second
  // change restores the house years.
  ASSERT_TRUE(o.Backspace(Ctl::编辑框5, 1));
  ASSERT_TRUE(o.Type(Ctl::编辑框5, U"5"));
  EXPECT_EQ(o.Text(Ctl::编辑框13), "15");
}

TEST(Model, RefusedYearEmptiesTheBoxAndMovesOnlyTheFocus) {
  Oracle o({2015, 6, 1, 12, 0, 0});
  ASSERT_TRUE(o.Click(Ctl::单选框1));
  ASSERT_TRUE(o.Click(Ctl::单选框5));
  // 2025 lies after the session's current year, yet gives 20 house years while it is being typed.
  // It is judged when the box is left.
  ASSERT_TRUE(o.Type(Ctl::编辑框5, U"2025"));
  EXPECT_EQ(o.Text(Ctl::编辑框13), "20");
  EXPECT_FALSE(o.Focus(Ctl::编辑框6));  // the box took the focus on the way
  EXPECT_EQ(o.Messages(), std::vector<std::string>{"请填写正确的年限"});
  EXPECT_EQ(o.Text(Ctl::编辑框5), "");
  EXPECT_EQ(o.Text(Ctl::编辑框13), "");
  // The focus lands on 单选框2 without a click: 单选框1 stays checked and the co-owner's box stays open
  // with its "0".
  EXPECT_EQ(o.Focused(), Ctl::单选框2);
  EXPECT_TRUE(o.Checked(Ctl::单选框1));
  EXPECT_FALSE(o.Disabled(Ctl::编辑框2));
  EXPECT_EQ(o.Text(Ctl::编辑框2), "0");

  ASSERT_TRUE(o.Type(Ctl::编辑框5, U"1985"));
  ASSERT_TRUE(o.Focus(Ctl::编辑框6));  // accepted, though too old for house years
  // Still the one message from the refused 2025; 1985 added none.
  EXPECT_EQ(o.Messages().size(), 1u);
  EXPECT_EQ(o.Text(Ctl::编辑框13), "");
}

}  // namespace
