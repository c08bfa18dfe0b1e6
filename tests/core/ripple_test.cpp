// Where the order of routine runs and writes is itself the behaviour.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "loan/controls.h"
#include "tests/support/driver.h"
#include "window/layout.h"

namespace {

using namespace loan;
using testing_support::Driver;
using testing_support::TestHost;
using Trace = std::vector<std::string>;

// Keeps only the entries that start with one of the given prefixes.
Trace Only(const Trace& trace, std::initializer_list<std::string_view> prefixes) {
  Trace kept;
  for (const std::string& entry : trace) {
    if (std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view p) { return entry.starts_with(p); })) {
      kept.push_back(entry);
    }
  }
  return kept;
}

long Count(const Trace& trace, std::string_view entry) { return std::count(trace.begin(), trace.end(), entry); }

TEST(Ripple, StartUp) {
  TestHost host;
  host.tracing = true;
  platform::Form form(window::BuiltInLayout(), host);
  host.form = &form;
  EXPECT_TRUE(host.trace.empty()) << "nothing runs while the window is built";
  form.Create();
  EXPECT_EQ(
      Only(host.trace, {"On", "编辑框4", "编辑框12", "编辑框16", "编辑框14", "编辑框7"}),
      (Trace{"OnWindowCreated", "编辑框4=2015", "OnPersonalInputChanged", "编辑框12=", "OnPersonalMaxYearsChanged",
             "编辑框16=", "OnBaseOrYearsChanged", "编辑框14=0", "编辑框7=", "OnLoanableAmountChanged",
             "OnDesiredAmountChanged", "编辑框7=", "OnLoanableAmountChanged", "OnDesiredAmountChanged",
             "编辑框7=", "OnLoanableAmountChanged", "OnDesiredAmountChanged"}));
  EXPECT_EQ(Count(host.trace, "编辑框10="), 3);
  EXPECT_EQ(Count(host.trace, "编辑框9="), 3);
  EXPECT_TRUE(host.messages.empty());
}

TEST(Ripple, PersonalYearsOfANewHouse) {
  Driver d;
  ASSERT_TRUE(d.Fill(编辑框1, "5000"));
  ASSERT_TRUE(d.Choose(组合框3, 0));
  ASSERT_TRUE(d.Click(单选框4));
  ASSERT_TRUE(d.Type(编辑框3, "199"));
  d.host().tracing = true;
  ASSERT_TRUE(d.Type(编辑框3, "0"));  // 65 − (2015 − 1990) = 40, capped at 30
  const Trace trace = Only(
      d.host().trace, {"OnPersonal", "OnHouse", "OnBase", "编辑框12", "编辑框13", "编辑框16", "编辑框14", "编辑框7"});
  EXPECT_EQ(trace, (Trace{"OnPersonalInputChanged", "编辑框12=30", "OnPersonalMaxYearsChanged", "编辑框13=30",
                          "OnHouseMaxYearsChanged", "编辑框16=30", "OnBaseOrYearsChanged", "编辑框14=400000",
                          "编辑框7=", "编辑框7=", "编辑框16=30", "OnBaseOrYearsChanged", "编辑框14=400000",
                          "编辑框7=", "编辑框7=", "编辑框7="}));
  EXPECT_EQ(Count(d.host().trace, "OnLoanableAmountChanged"), 5);
}

TEST(Ripple, RefusedDesiredAmountRunsItsRoutineOnceMoreNested) {
  Driver d;
  ASSERT_TRUE(d.FillNewHouse("1000", "1990", 0, "1000000"));
  ASSERT_TRUE(d.Click(按钮1));
  ASSERT_EQ(d.Text(编辑框7), "162000元");
  ASSERT_TRUE(d.Type(编辑框8, "17000"));
  d.host().tracing = true;
  d.Type(编辑框8, "0");
  EXPECT_EQ(Only(d.host().trace, {"On", "message", "编辑框8", "编辑框9", "编辑框10"}),
            (Trace{"OnDesiredAmountChanged", "message:贷款金额要小于可贷款金额", "编辑框8=", "OnDesiredAmountChanged",
                   "编辑框10=", "编辑框9=", "编辑框10=", "编辑框9="}));
  EXPECT_EQ(d.form().Focus(), d.Index(按钮1));
}

TEST(Ripple, LeavingTheYearBuiltWithZero) {
  Driver d;
  ASSERT_TRUE(d.Click(单选框1));
  ASSERT_TRUE(d.Fill(编辑框2, "4000"));
  ASSERT_TRUE(d.Click(单选框5));
  ASSERT_TRUE(d.Type(编辑框5, "0"));
  d.host().tracing = true;
  d.Tab();
  EXPECT_EQ(Only(d.host().trace, {"OnBuild", "message", "编辑框5"}),
            (Trace{"编辑框5=", "OnBuildYearChanged", "OnBuildYearLostFocus", "message:请填写正确的年限",
                   "编辑框5=", "OnBuildYearChanged"}));
  EXPECT_EQ(d.form().Focus(), d.Index(单选框2));
  EXPECT_TRUE(d.form().IsChecked(单选框1)) << "a focus move clicks nothing";
  EXPECT_EQ(d.Text(编辑框2), "4000");
  EXPECT_FALSE(d.form().IsDisabled(编辑框2));
}

// Clicking into a box while the year built is refused: the message box takes
// the focus from no one, so the box clicked into is not left on the way.
TEST(Ripple, RefusedYearDoesNotLeaveTheBoxClickedInto) {
  Driver d;
  ASSERT_TRUE(d.Click(单选框1));
  ASSERT_TRUE(d.Click(单选框5));
  ASSERT_TRUE(d.Type(编辑框5, "1"));
  d.host().tracing = true;
  EXPECT_FALSE(d.Focus(编辑框2));
  EXPECT_EQ(d.host().messages, std::vector<std::string>{"请填写正确的年限"});
  EXPECT_EQ(d.Text(编辑框2), "0");
  EXPECT_TRUE(Only(d.host().trace, {"编辑框2="}).empty()) << "编辑框2 was normalised";
  EXPECT_EQ(d.form().Focus(), d.Index(单选框2));
}

TEST(Ripple, NewHouseWritesInItsOrder) {
  Driver d;
  ASSERT_TRUE(d.Click(单选框5));
  ASSERT_TRUE(d.Choose(组合框4, 0));
  ASSERT_TRUE(d.Choose(组合框5, 0));
  ASSERT_TRUE(d.Fill(编辑框5, "2010"));
  ASSERT_EQ(d.Text(编辑框11), "0.6");
  d.host().tracing = true;
  ASSERT_TRUE(d.Click(单选框4));
  EXPECT_EQ(Only(d.host().trace, {"OnNew", "OnBuild", "OnPrice", "OnHouse", "编辑框5", "编辑框13", "编辑框11"}),
            (Trace{"OnNewHouseClicked", "编辑框5=", "OnBuildYearChanged", "编辑框13=", "OnHouseMaxYearsChanged",
                   "编辑框11=", "OnPriceOrRatioChanged", "编辑框13=", "OnHouseMaxYearsChanged",
                   "编辑框11=", "OnPriceOrRatioChanged"}));
  EXPECT_EQ(d.form().Selection(组合框4), -1);
  EXPECT_EQ(d.form().Selection(组合框5), -1);
}

}  // namespace
