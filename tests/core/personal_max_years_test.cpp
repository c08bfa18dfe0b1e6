// Personal maximum loan years: retirement category and birth year.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loan/controls.h"
#include "tests/core/routine_steps.h"

namespace {

using namespace loan;
using namespace routine_steps;

TEST(RoutinePersonalYears, RetirementValueLessAgeCappedAt30) {
  for (const rule_cases::PersonalYears& c : rule_cases::kPersonalYears) {
    SCOPED_TRACE(c.what);
    const platform::DateTime now{c.now, 6, 1, 12, 0, 0};
    Driver d(now);
    SetPersonal(d, c.item, c.birth);
    EXPECT_EQ(d.Text(编辑框12), c.years);
    // The same inputs in the other order.
    Driver e(now);
    EXPECT_TRUE(e.Fill(编辑框3, c.birth));
    if (c.item != kNoCategory) {
      EXPECT_TRUE(e.Choose(组合框3, c.item));
    }
    EXPECT_EQ(e.Text(编辑框12), c.years);
  }
}

TEST(RoutinePersonalYears, ChangingTheCategoryRecomputes) {
  Driver d;
  SetPersonal(d, k女55, "1970");
  EXPECT_EQ(d.Text(编辑框12), "15");
  ASSERT_TRUE(d.Choose(组合框3, k男60));
  EXPECT_EQ(d.Text(编辑框12), "20");
  ASSERT_TRUE(d.Choose(组合框3, k女特殊50));
  EXPECT_EQ(d.Text(编辑框12), "5");
}

// Every key is a run: the partial years 1, 19 and 198 are not above 1950, and
// each run takes away a loanable amount shown before it.
TEST(RoutinePersonalYears, TypingTheBirthYearKeyByKey) {
  Driver d;
  ASSERT_TRUE(d.Choose(组合框3, k男60));
  StartTrace(d);
  const struct {
    const char* key;
    const char* years;
  } steps[] = {{"1", ""}, {"9", ""}, {"8", ""}, {"0", "30"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.key);
    EXPECT_TRUE(d.Click(按钮1));
    EXPECT_EQ(d.Text(编辑框7), "0元");
    EXPECT_TRUE(d.Type(编辑框3, step.key));
    EXPECT_EQ(d.Text(编辑框12), step.years);
    EXPECT_EQ(d.Text(编辑框7), "");
  }
  EXPECT_EQ(d.Text(编辑框3), "1980");
  EXPECT_EQ(Runs(d, "OnPersonalInputChanged"), 4);
  EXPECT_EQ(Writes(d, 编辑框12), (std::vector<std::string>{"", "", "", "30"}));
}

}  // namespace
