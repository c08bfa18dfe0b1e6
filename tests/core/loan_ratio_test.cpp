// Loan ratio of a new and of a second-hand house, by earlier loans and age.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "loan/controls.h"
#include "tests/core/routine_steps.h"

namespace {

using namespace loan;
using namespace routine_steps;

TEST(RoutineLoanRatio, NewHouseByEarlierLoans) {
  // Rows: earlier provident-fund loans; columns: earlier bank loans.
  const char* const table[3][4] = {
      {"0.8", "0.7", "0.6", "不能贷款"},
      {"0.7", "0.6", "不能贷款", "不能贷款"},
      {"不能贷款", "不能贷款", "不能贷款", "不能贷款"},
  };
  for (int fund = 0; fund < 3; ++fund) {
    for (int bank = 0; bank < 4; ++bank) {
      SCOPED_TRACE(testing::Message() << fund << "次 / " << bank << "次");
      Driver d;
      ASSERT_TRUE(d.Click(单选框4));
      ASSERT_TRUE(d.Choose(组合框1, fund));
      ASSERT_TRUE(d.Choose(组合框2, bank));
      EXPECT_EQ(d.Text(编辑框11), table[fund][bank]);
    }
  }
}

TEST(RoutineLoanRatio, NewHouseNeedsBothCounts) {
  struct Case {
    std::string_view first;
    std::string_view second;
    const char* complete;
  };
  for (const Case& c : {Case{组合框1, 组合框2, "0.7"}, Case{组合框2, 组合框1, "0.7"}}) {
    SCOPED_TRACE(std::string(c.first) + " first");
    Driver d;
    ASSERT_TRUE(d.Click(单选框4));
    ASSERT_TRUE(d.Choose(c.first, c.first == 组合框1 ? 1 : 0));
    EXPECT_EQ(d.Text(编辑框11), "");
    ASSERT_TRUE(d.Choose(c.second, c.second == 组合框1 ? 1 : 0));
    EXPECT_EQ(d.Text(编辑框11), c.complete);
  }
}

TEST(RoutineLoanRatio, SecondHandByLoansAndAge) {
  struct Case {
    const char* what;
    const char* built;  // typed, not left
    int fund;
    int bank;
    const char* ratio;
  };
  const Case cases[] = {
      {"age 5 is a tie and still newer", "2010", 0, 0, "0.6"},
      {"age 6", "2009", 0, 0, "0.5"},
      {"1990 passes the year test", "1990", 0, 0, "0.5"},
      {"1989 is too old", "1989", 0, 0, ""},
      {"negative year", "-5", 0, 0, ""},
      {"no year built", "", 0, 0, ""},
      {"built after the current year", "2019", 0, 0, "0.6"},
      {"built far ahead, while it stands in the box", "2025", 0, 0, "0.6"},
      {"one fund loan, age 10", "2005", 1, 0, "0.5"},
      {"one of each, newer", "2012", 1, 1, "0.6"},
      {"two bank loans, older", "2000", 0, 2, "0.5"},
      {"three bank loans", "1990", 0, 3, "不能贷款"},
      {"three bank loans, newer", "2019", 0, 3, "不能贷款"},
      {"one fund and two bank loans", "2005", 1, 2, "不能贷款"},
      {"two fund loans", "2005", 2, 0, "不能贷款"},
      {"too old even where no loan is possible", "1985", 2, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Typed first, the year is judged when the user moves on to the counts,
    // so only a year that survives leaving the box can come first.
    const int year = std::atoi(c.built);
    const bool survivesLeaving = year > 1980 && year < 2020;
    for (bool yearFirst : {false, true}) {
      if (yearFirst && !survivesLeaving) continue;
      SCOPED_TRACE(yearFirst ? "year typed first" : "counts chosen first");
      Driver d;
      ASSERT_TRUE(d.Click(单选框5));
      if (yearFirst) {
        ASSERT_TRUE(d.Type(编辑框5, c.built));
      }
      ASSERT_TRUE(d.Choose(组合框4, c.fund));
      ASSERT_TRUE(d.Choose(组合框5, c.bank));
      if (!yearFirst) {
        ASSERT_TRUE(d.Type(编辑框5, c.built));
      }
      EXPECT_EQ(d.Text(编辑框11), c.ratio);
      EXPECT_TRUE(d.host().messages.empty());
    }
  }
}

TEST(RoutineLoanRatio, SecondHandRatioFollowsEachKeyOfTheYear) {
  Driver d;
  ASSERT_TRUE(d.Click(单选框5));
  ASSERT_TRUE(d.Choose(组合框4, 0));
  ASSERT_TRUE(d.Choose(组合框5, 0));
  StartTrace(d);
  ASSERT_TRUE(d.Type(编辑框5, "2010"));
  EXPECT_EQ(Writes(d, 编辑框11), (std::vector<std::string>{"", "", "", "0.6"}));
}

}  // namespace
