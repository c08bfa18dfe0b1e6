// Where the order of routine runs and writes is itself the behaviour.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "loan/controls.h"
#include "tests/support/driver.h"
#include "window/layout.h"

namespace {

using namespace loan;
using testing_support::Driver;
using testing_support::Message;
using testing_support::Only;
using testing_support::RoutineRun;
using testing_support::TestHost;
using testing_support::TextWrite;
using testing_support::Trace;
using testing_support::TraceFilter;

// Compares whole entries with == and ignores their position, so it suits checks on how often
// something happened in the full trace, where comparing a filtered trace would pin the order as
// well.
long Count(const Trace& trace, const testing_support::TraceEntry& entry) {
  return std::count(trace.begin(), trace.end(), entry);
}

TEST(Ripple, StartUp) {
  TestHost host;
  // Tracing is on before the form exists, so the empty trace checked below means that building ran
  // nothing, not that nothing was recorded.
  host.tracing = true;
  platform::Form form(window::BuiltInLayout(), host);
  host.form = &form;
  EXPECT_TRUE(host.trace.empty()) << "nothing runs while the window is built";
  form.Create();
  // The entry for a write comes before the routine that the write sets off, and that routine runs
  // nested inside the writer. Writing 2015 therefore runs right down to the loanable amount before
  // anything returns. 编辑框7 is cleared three times on the way back, and each clear runs its routine
  // even though the later two change no text.
  EXPECT_EQ(Only(host.trace, TraceFilter().AllRoutines().Writes({编辑框4, 编辑框12, 编辑框16, 编辑框14, 编辑框7})),
            (Trace{RoutineRun("OnWindowCreated"), TextWrite(编辑框4, "2015"), RoutineRun("OnPersonalInputChanged"),
                   TextWrite(编辑框12, ""), RoutineRun("OnPersonalMaxYearsChanged"), TextWrite(编辑框16, ""),
                   RoutineRun("OnBaseOrYearsChanged"), TextWrite(编辑框14, "0"), TextWrite(编辑框7, ""),
                   RoutineRun("OnLoanableAmountChanged"), RoutineRun("OnDesiredAmountChanged"), TextWrite(编辑框7, ""),
                   RoutineRun("OnLoanableAmountChanged"), RoutineRun("OnDesiredAmountChanged"), TextWrite(编辑框7, ""),
                   RoutineRun("OnLoanableAmountChanged"), RoutineRun("OnDesiredAmountChanged")}));
  // Three runs of OnDesiredAmountChanged are listed above, and each clears both of these boxes
  // once.
  EXPECT_EQ(Count(host.trace, TextWrite(编辑框10, "")), 3);
  EXPECT_EQ(Count(host.trace, TextWrite(编辑框9, "")), 3);
  EXPECT_TRUE(host.messages.empty());
}

TEST(Ripple, PersonalYearsOfANewHouse) {
  Driver d;
  ASSERT_TRUE(d.Fill(编辑框1, "5000"));
  ASSERT_TRUE(d.Choose(组合框3, 0));
  ASSERT_TRUE(d.Click(单选框4));
  // Stops one key short of 1990, so that the trace holds the run of a single key.
  ASSERT_TRUE(d.Type(编辑框3, "199"));
  d.host().tracing = true;
  ASSERT_TRUE(d.Type(编辑框3, "0"));  // 65 − (2015 − 1990) = 40, capped at 30
  const Trace trace = Only(d.host().trace, TraceFilter()
                                               .Routines({"OnPersonalInputChanged", "OnPersonalMaxYearsChanged",
                                                          "OnHouseMaxYearsChanged", "OnBaseOrYearsChanged"})
                                               .Writes({编辑框12, 编辑框13, 编辑框16, 编辑框14, 编辑框7}));
  // 编辑框16 is written twice: first by way of the house years, which copy the personal years for a
  // new house, then by the personal-years step itself. Both passes reach the cap of 400000.
  EXPECT_EQ(
      trace,
      (Trace{RoutineRun("OnPersonalInputChanged"), TextWrite(编辑框12, "30"), RoutineRun("OnPersonalMaxYearsChanged"),
             TextWrite(编辑框13, "30"), RoutineRun("OnHouseMaxYearsChanged"), TextWrite(编辑框16, "30"),
             RoutineRun("OnBaseOrYearsChanged"), TextWrite(编辑框14, "400000"), TextWrite(编辑框7, ""),
             TextWrite(编辑框7, ""), TextWrite(编辑框16, "30"), RoutineRun("OnBaseOrYearsChanged"),
             TextWrite(编辑框14, "400000"), TextWrite(编辑框7, ""), TextWrite(编辑框7, ""), TextWrite(编辑框7, "")}));
  // One run for each of the five writes to 编辑框7 above.
  EXPECT_EQ(Count(d.host().trace, RoutineRun("OnLoanableAmountChanged")), 5);
}

TEST(Ripple, RefusedDesiredAmountRunsItsRoutineOnceMoreNested) {
  Driver d;
  ASSERT_TRUE(d.FillNewHouse("1000", "1990", 0, "1000000"));
  ASSERT_TRUE(d.Click(按钮1));
  ASSERT_EQ(d.Text(编辑框7), "162000元");
  // 17000 is still within the 162000 on offer; the next key makes it 170000.
  ASSERT_TRUE(d.Type(编辑框8, "17000"));
  d.host().tracing = true;
  d.Type(编辑框8, "0");
  // Emptying the box inside the refusal starts the routine again before the first run has ended.
  // The inner run clears 编辑框10 and 编辑框9, then the outer run carries on and clears them too.
  EXPECT_EQ(Only(d.host().trace, TraceFilter().AllRoutines().Writes({编辑框8, 编辑框9, 编辑框10}).Messages()),
            (Trace{RoutineRun("OnDesiredAmountChanged"), Message("贷款金额要小于可贷款金额"), TextWrite(编辑框8, ""),
                   RoutineRun("OnDesiredAmountChanged"), TextWrite(编辑框10, ""), TextWrite(编辑框9, ""),
                   TextWrite(编辑框10, ""), TextWrite(编辑框9, "")}));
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
  // Leaving first rewrites 0 to an empty text, and that write runs the change routine before the
  // lost-focus routine judges the year. The refusal empties the box again, which gives the second
  // run.
  EXPECT_EQ(Only(d.host().trace,
                 TraceFilter().Routines({"OnBuildYearChanged", "OnBuildYearLostFocus"}).Writes({编辑框5}).Messages()),
            (Trace{TextWrite(编辑框5, ""), RoutineRun("OnBuildYearChanged"), RoutineRun("OnBuildYearLostFocus"),
                   Message("请填写正确的年限"), TextWrite(编辑框5, ""), RoutineRun("OnBuildYearChanged")}));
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
  // Focus reports failure because the focus ends on 单选框2 and not in the box asked for.
  EXPECT_FALSE(d.Focus(编辑框2));
  EXPECT_EQ(d.host().messages, std::vector<std::string>{"请填写正确的年限"});
  // Joint ownership prefilled this 0, and leaving the box would have emptied it.
  EXPECT_EQ(d.Text(编辑框2), "0");
  EXPECT_TRUE(Only(d.host().trace, TraceFilter().Writes({编辑框2})).empty()) << "编辑框2 was normalised";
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
  // OnNewHouseLoanCountChanged and OnBuildYearLostFocus are in the filter but not in the expected
  // trace, which pins that neither runs. Emptying the year clears house years and ratio; the click
  // then writes both once more, the house years being empty because no personal years are known.
  EXPECT_EQ(
      Only(d.host().trace, TraceFilter()
                               .Routines({"OnNewHouseClicked", "OnNewHouseLoanCountChanged", "OnBuildYearChanged",
                                          "OnBuildYearLostFocus", "OnPriceOrRatioChanged", "OnHouseMaxYearsChanged"})
                               .Writes({编辑框5, 编辑框13, 编辑框11})),
      (Trace{RoutineRun("OnNewHouseClicked"), TextWrite(编辑框5, ""), RoutineRun("OnBuildYearChanged"),
             TextWrite(编辑框13, ""), RoutineRun("OnHouseMaxYearsChanged"), TextWrite(编辑框11, ""),
             RoutineRun("OnPriceOrRatioChanged"), TextWrite(编辑框13, ""), RoutineRun("OnHouseMaxYearsChanged"),
             TextWrite(编辑框11, ""), RoutineRun("OnPriceOrRatioChanged")}));
  EXPECT_EQ(d.form().Selection(组合框4), -1);
  EXPECT_EQ(d.form().Selection(组合框5), -1);
}

}  // namespace
