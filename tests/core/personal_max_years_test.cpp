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
  struct Case {
    const char* what;
    int category;
    const char* birth;
    const char* years;
  };
  const Case cases[] = {
      {"男60退休 counts 65, exactly 30", k男60, "1980", "30"},
      {"above 30 is capped", k男60, "1990", "30"},
      {"born after the current year", k男60, "2020", "30"},
      {"男60退休 counts 65, not 60", k男60, "1970", "20"},
      {"女55退休 counts 60, not 55", k女55, "1970", "15"},
      {"at retirement age", k男特殊55, "1960", "0"},
      {"50 passes the category guard; past retirement", k女特殊50, "1951", "-14"},
      {"1951 is the smallest birth year that passes", k男60, "1951", "1"},
      {"1950 is not above 1950", k男60, "1950", ""},
      {"1950 fails whatever the category", k女特殊50, "1950", ""},
      {"negative birth year", k男60, "-198", ""},
      {"no birth year", k男60, "", ""},
      {"no category chosen", kNoCategory, "1980", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Driver d;
    SetPersonal(d, c.category, c.birth);
    EXPECT_EQ(d.Text(编辑框12), c.years);
    // The same inputs in the other order.
    Driver e;
    EXPECT_TRUE(e.Fill(编辑框3, c.birth));
    if (c.category != kNoCategory) {
      EXPECT_TRUE(e.Choose(组合框3, c.category));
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
    ASSERT_TRUE(d.Click(按钮1));
    ASSERT_EQ(d.Text(编辑框7), "0元");
    ASSERT_TRUE(d.Type(编辑框3, step.key));
    EXPECT_EQ(d.Text(编辑框12), step.years);
    EXPECT_EQ(d.Text(编辑框7), "");
  }
  EXPECT_EQ(d.Text(编辑框3), "1980");
  EXPECT_EQ(Runs(d, "OnPersonalInputChanged"), 4);
  EXPECT_EQ(Writes(d, 编辑框12), (std::vector<std::string>{"", "", "", "30"}));
}

}  // namespace
