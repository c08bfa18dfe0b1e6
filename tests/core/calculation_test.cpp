// The press of 按钮1 and the desired amount.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "loan/controls.h"
#include "tests/core/routine_steps.h"

namespace {

using namespace loan;
using namespace routine_steps;
using platform::kGrey;
using platform::kWhite;

// The price side is price times ratio: 375000 at 0.8 gives 300000 and 400000 at 0.7 gives 280000.
// In the second row it would be 600000 at 0.8, or 480000, so the 400000 shown there comes from the
// base side.
TEST(RoutineCalculation, PressTakesTheSmallerAmountOrRefuses) {
  struct Case {
    const char* what;
    const char* base;
    int category;
    const char* birth;
    const char* price;
    Ratio ratio;
    const char* loanable;
    // Whether 编辑框8 takes a desired amount after the press. It stays locked and grey when the
    // result is 不能贷款 or 0元, since there is nothing to borrow against.
    bool open;
  };
  const Case cases[] = {
      {"equal amounts take the base", "2778", k男60, "1970", "375000", Ratio::k08, "300000元", true},
      {"base smaller", "5000", k男60, "1990", "600000", Ratio::k08, "400000元", true},
      {"price smaller", "5000", k男60, "1990", "400000", Ratio::k07, "280000元", true},
      {"no loan possible", "5000", k男60, "1990", "600000", Ratio::kNoLoan, "不能贷款", false},
      {"no ratio yet", "5000", k男60, "1990", "600000", Ratio::kNone, "0元", false},
      {"no loanable years", "5000", kNoCategory, "1990", "600000", Ratio::k08, "0元", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Driver d;
    EXPECT_TRUE(d.Fill(编辑框1, c.base));
    SetPersonal(d, c.category, c.birth);
    // Base, personal data, ratio and price all have to be in place before the press, because
    // changing an input afterwards takes the result away.
    SetRatio(d, c.ratio);
    EXPECT_TRUE(d.Fill(编辑框6, c.price));
    EXPECT_TRUE(d.Click(按钮1));
    EXPECT_EQ(d.Text(编辑框7), c.loanable);
    EXPECT_EQ(d.form().IsDisabled(编辑框8), !c.open);
    EXPECT_EQ(Background(d, 编辑框8), c.open ? kWhite : kGrey);
    EXPECT_EQ(d.Text(编辑框8), "");
    EXPECT_EQ(d.Text(编辑框9), "");
    EXPECT_EQ(d.Text(编辑框10), "");
    // A locked box takes no typing.
    EXPECT_EQ(d.Type(编辑框8, "1"), c.open);
  }
}

// A second press on unchanged inputs must not count as an input change: 300000 stays in 编辑框8 and
// the years worked out from it, 30年 and 12年, stay beside it.
TEST(RoutineCalculation, PressingAgainKeepsTheDesiredAmount) {
  Driver d;
  FillFirstExample(d);
  ASSERT_TRUE(d.Click(按钮1));
  ASSERT_TRUE(d.Type(编辑框8, "300000"));
  ASSERT_EQ(d.Text(编辑框9), "12年");

  ASSERT_TRUE(d.Click(按钮1));
  EXPECT_EQ(d.Text(编辑框7), "400000元");
  EXPECT_EQ(d.Text(编辑框8), "300000");
  EXPECT_FALSE(d.form().IsDisabled(编辑框8));
  EXPECT_EQ(d.Text(编辑框10), "30年");
  EXPECT_EQ(d.Text(编辑框9), "12年");
}

// Several rows repeat the choice already made, such as k男60 again or a click on the checked 单选框4.
// The event alone takes the result away, whether or not a value differs, so a shortcut that skips
// unchanged values would fail here.
TEST(RoutineCalculation, AnyInputChangeTakesTheResultAway) {
  struct Case {
    const char* what;
    // Returns whether the driver could carry out the step, so that a step that did not happen is
    // reported as such.
    std::function<bool(Driver&)> change;
  };
  const Case cases[] = {
      {"base edited", [](Driver& d) { return d.Backspace(编辑框1); }},
      {"birth year edited", [](Driver& d) { return d.Backspace(编辑框3); }},
      {"price edited", [](Driver& d) { return d.Backspace(编辑框6); }},
      {"same category chosen again", [](Driver& d) { return d.Choose(组合框3, k男60); }},
      {"other category", [](Driver& d) { return d.Choose(组合框3, k女55); }},
      {"same fund loan count again", [](Driver& d) { return d.Choose(组合框1, 0); }},
      {"other bank loan count", [](Driver& d) { return d.Choose(组合框2, 1); }},
      {"checked new house clicked again", [](Driver& d) { return d.Click(单选框4); }},
      {"second-hand house", [](Driver& d) { return d.Click(单选框5); }},
      {"checked sole ownership clicked again", [](Driver& d) { return d.Click(单选框2); }},
      {"joint ownership", [](Driver& d) { return d.Click(单选框1); }},
      {"married borrower alone", [](Driver& d) { return d.Click(单选框3); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Driver d;
    FillFirstExample(d);
    EXPECT_TRUE(d.Click(按钮1));
    EXPECT_TRUE(d.Type(编辑框8, "300000"));
    // Shows that a result stood there before the change; without it the check for a locked box
    // could pass on a form that had no result to lose.
    EXPECT_EQ(d.Text(编辑框10), "30年");
    EXPECT_TRUE(c.change(d));
    ExpectLocked(d);
  }
}

TEST(RoutineCalculation, DesiredAmountNotAboveZeroGivesNoYears) {
  struct Case {
    const char* typed;
    const char* afterLeaving;
    // Leaving rewrites 0 and a lone minus to empty text, which runs the routine once. -5 is
    // already a plain whole number, so it stays and nothing runs.
    int runsOnLeaving;
  };
  for (const Case& c : {Case{"0", "", 1}, Case{"-5", "-5", 0}, Case{"-", "", 1}}) {
    SCOPED_TRACE(c.typed);
    Driver d;
    FillFirstExample(d);
    EXPECT_TRUE(d.Click(按钮1));
    StartTrace(d);
    EXPECT_TRUE(d.Type(编辑框8, c.typed));
    for (std::string_view box : {编辑框10, 编辑框9}) {
      // Looks at the writes made on the way as well as the final text, so a figure that flashed up
      // after one key and was cleared by the next would still be caught.
      for (const std::string& text : Writes(d, box)) EXPECT_EQ(text, "") << box;
      EXPECT_EQ(d.Text(box), "") << box;
    }
    // Emptied between typing and leaving, so that the count below leaves out the runs caused by
    // the keys.
    d.host().trace.clear();
    d.Leave();
    EXPECT_EQ(d.Text(编辑框8), c.afterLeaving);
    EXPECT_EQ(Runs(d, "OnDesiredAmountChanged"), c.runsOnLeaving);
    EXPECT_EQ(d.Text(编辑框10), "");
    EXPECT_EQ(d.Text(编辑框9), "");
    EXPECT_TRUE(d.host().messages.empty());
    EXPECT_FALSE(d.form().IsDisabled(编辑框8));
  }
}

// No loanable amount exceeds 600000, so six nines never pass, not even
// against the largest amount by base.
TEST(RoutineCalculation, SixNinesAreAlwaysRefused) {
  struct Case {
    const char* what;
    std::function<void(Driver&)> fill;
    const char* loanable;
  };
  const Case cases[] = {
      {"single borrower", [](Driver& d) { FillFirstExample(d); }, "400000元"},
      {"couple at the higher cap",
       [](Driver& d) {
         // 编辑框2 starts disabled and opens with joint ownership, so this click has to come before
         // the second base is filled in.
         EXPECT_TRUE(d.Click(单选框1));
         EXPECT_TRUE(d.Fill(编辑框1, "6000"));
         EXPECT_TRUE(d.Fill(编辑框2, "4000"));
         SetPersonal(d, k女55, "1970");
         SetRatio(d, Ratio::k08);
         // At a ratio of 0.8 this price allows nearly 8000000, far above the result, so the base
         // side decides and the 600000 cap is what gets tested.
         EXPECT_TRUE(d.Fill(编辑框6, "9999999"));
       },
       "600000元"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Driver d;
    c.fill(d);
    EXPECT_TRUE(d.Click(按钮1));
    EXPECT_EQ(d.Text(编辑框7), c.loanable);
    // The first five keys reach only 99999, below both loanable amounts, so the single message
    // expected comes from the sixth key.
    d.Type(编辑框8, "999999");
    EXPECT_EQ(d.host().messages, std::vector<std::string>{kTooMuch});
    EXPECT_EQ(d.Text(编辑框8), "");
    EXPECT_EQ(d.Text(编辑框10), "");
    EXPECT_EQ(d.Text(编辑框9), "");
    // The refusal empties the box and moves the focus to 按钮1, but leaves the loanable amount
    // standing and 编辑框8 open, so another amount can be typed without pressing again.
    EXPECT_EQ(d.form().Focus(), d.Index(按钮1));
    EXPECT_FALSE(d.form().IsDisabled(编辑框8));
    EXPECT_EQ(Background(d, 编辑框8), kWhite);
    EXPECT_EQ(d.Text(编辑框7), c.loanable);
  }
}

}  // namespace
