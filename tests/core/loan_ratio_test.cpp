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

// Sets the loan counts, and for a second-hand house the year built, and compares the ratio shown
// in 编辑框11 with the rule tables. The house type is clicked before the counts, since that click
// opens the boxes of its type. Table cases start from a fresh Driver, so no selection or ratio
// carries over from the case before.
TEST(RoutineLoanRatio, NewHouseByEarlierLoans) {
  std::vector<rule_cases::Ratio> cases(std::begin(rule_cases::kNewHouseIncomplete),
                                       std::end(rule_cases::kNewHouseIncomplete));
  // The two indices are the entries to choose and also the table's row and column, so the full
  // grid adds 12 cases to the incomplete ones.
  for (int fund = 0; fund < 3; ++fund) {
    for (int bank = 0; bank < 4; ++bank) cases.push_back({"", fund, bank, "", rule_cases::kNewHouseRatios[fund][bank]});
  }
  for (const rule_cases::Ratio& c : cases) {
    SCOPED_TRACE(testing::Message() << c.what << " " << c.fundLoans << "次 / " << c.bankLoans << "次");
    Driver d;
    EXPECT_TRUE(d.Click(单选框4));
    if (c.fundLoans != kNoCategory) {
      EXPECT_TRUE(d.Choose(组合框1, c.fundLoans));
    }
    if (c.bankLoans != kNoCategory) {
      EXPECT_TRUE(d.Choose(组合框2, c.bankLoans));
    }
    EXPECT_EQ(d.Text(编辑框11), c.ratio);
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
    EXPECT_TRUE(d.Click(单选框4));
    // 组合框1 gets entry 1 and 组合框2 entry 0 in either order, so both runs end on the same pair and
    // the same 0.7.
    EXPECT_TRUE(d.Choose(c.first, c.first == 组合框1 ? 1 : 0));
    EXPECT_EQ(d.Text(编辑框11), "");
    EXPECT_TRUE(d.Choose(c.second, c.second == 组合框1 ? 1 : 0));
    EXPECT_EQ(d.Text(编辑框11), c.complete);
  }
}

TEST(RoutineLoanRatio, SecondHandByLoansAndAge) {
  for (const rule_cases::Ratio& c : rule_cases::SecondHandRatios()) {
    SCOPED_TRACE(testing::Message() << c.what << ": " << c.fundLoans << "次 / " << c.bankLoans << "次, " << c.built);
    // Typed first, the year is judged when the user moves on to the counts,
    // so only a year that survives leaving the box can come first.
    const int year = std::atoi(c.built);
    // Both bounds are exclusive: 1981 and 2019 run in both orders, 1980 and 2020 with the counts
    // first only. Empty text reads as 0 and falls under the same rule.
    const bool survivesLeaving = year > 1980 && year < 2020;
    for (bool yearFirst : {false, true}) {
      if (yearFirst && !survivesLeaving) continue;
      SCOPED_TRACE(yearFirst ? "year typed first" : "counts chosen first");
      Driver d;
      EXPECT_TRUE(d.Click(单选框5));
      if (yearFirst) {
        EXPECT_TRUE(d.Type(编辑框5, c.built));
      }
      if (c.fundLoans != kNoCategory) {
        EXPECT_TRUE(d.Choose(组合框4, c.fundLoans));
      }
      if (c.bankLoans != kNoCategory) {
        EXPECT_TRUE(d.Choose(组合框5, c.bankLoans));
      }
      if (!yearFirst) {
        EXPECT_TRUE(d.Type(编辑框5, c.built));
      }
      EXPECT_EQ(d.Text(编辑框11), c.ratio);
      // With the year typed last its box is not left again, so even a year that leaving would
      // refuse brings no message.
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
  // One write for each key: 2, 20 and 201 give no ratio, 2010 gives 0.6.
  EXPECT_EQ(Writes(d, 编辑框11), (std::vector<std::string>{"", "", "", "0.6"}));
}

}  // namespace
