// Ownership form and house type: the radio boxes and what each click resets.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "loan/controls.h"
#include "tests/core/routine_steps.h"

namespace {

using namespace loan;
using namespace routine_steps;
using platform::kGrey;
using platform::kWhite;

// ---- ownership ----

// Bases typed under joint ownership, 20 loanable years, then a sole form.
TEST(RoutineOwnership, SoleOwnershipDropsTheCoOwnerBase) {
  struct Case {
    const char* borrower;
    const char* coOwner;
    std::string_view sole;
    const char* before;
    const char* after;
  };
  // The amounts fit the summed bases x 5.4 x 20 years. 3000 and 2000 give 540000, and 3000 alone
  // 324000. 5000 and 4000 would give 972000 but are held at the joint limit of 600000, while 5000
  // alone would give 540000 and is held at the sole limit of 400000.
  const Case cases[] = {
      {"3000", "2000", 单选框3, "540000", "324000"},
      {"3000", "2000", 单选框2, "540000", "324000"},
      {"5000", "4000", 单选框3, "600000", "400000"},
      {"5000", "4000", 单选框2, "600000", "400000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.borrower) + "+" + c.coOwner + " then " + std::string(c.sole));
    Driver d;
    // The joint click must come first: it opens 编辑框2, which sole ownership keeps disabled, and
    // writes "0" into it.
    EXPECT_TRUE(d.Click(单选框1));
    EXPECT_TRUE(d.Fill(编辑框1, c.borrower));
    EXPECT_TRUE(d.Fill(编辑框2, c.coOwner));
    SetPersonal(d, k男60, "1970");
    SetRatio(d, Ratio::k08);
    EXPECT_TRUE(d.Fill(编辑框6, "600000"));
    EXPECT_EQ(d.Text(编辑框16), "20");
    EXPECT_EQ(d.Text(编辑框14), c.before);
    // Shows the loanable amount and types a desired one, so that the sole ownership click below
    // has results to take away and an open box to lock.
    EXPECT_TRUE(d.Click(按钮1));
    EXPECT_TRUE(d.Type(编辑框8, "100000"));
    EXPECT_NE(d.Text(编辑框10), "");

    EXPECT_TRUE(d.Click(c.sole));
    EXPECT_EQ(d.Text(编辑框2), "");
    EXPECT_TRUE(d.form().IsDisabled(编辑框2));
    EXPECT_EQ(Background(d, 编辑框2), kGrey);
    EXPECT_EQ(d.Text(编辑框14), c.after);
    ExpectLocked(d);
  }
}

TEST(RoutineOwnership, JointOwnershipOpensTheCoOwnerBaseWithZero) {
  Driver d;
  ASSERT_TRUE(d.Fill(编辑框1, "3000"));
  SetPersonal(d, k男60, "1970");
  ASSERT_TRUE(d.Click(单选框4));
  ASSERT_EQ(d.Text(编辑框14), "324000");

  ASSERT_TRUE(d.Click(单选框1));
  EXPECT_FALSE(d.form().IsDisabled(编辑框2));
  EXPECT_EQ(Background(d, 编辑框2), kWhite);
  EXPECT_EQ(d.Text(编辑框2), "0");
  EXPECT_EQ(d.Text(编辑框14), "324000");  // a co-owner base of 0 counts like none

  ASSERT_TRUE(d.Fill(编辑框2, "4000"));
  // 7000 x 5.4 x 20 would be 756000; joint ownership holds it at 600000.
  EXPECT_EQ(d.Text(编辑框14), "600000");
  // Clicking the checked box again writes "0" over the typed base.
  ASSERT_TRUE(d.Click(单选框1));
  EXPECT_EQ(d.Text(编辑框2), "0");
  EXPECT_EQ(d.Text(编辑框14), "324000");
}

// Leaving the box judges the "0" that the joint click wrote there and empties it, although the
// user typed nothing. The box stays open, and the amount stays at 324000 because an empty co-owner
// base and a zero one count alike.
TEST(RoutineOwnership, PrefilledZeroIsEmptiedWhenTheBoxIsLeft) {
  Driver d;
  ASSERT_TRUE(d.Fill(编辑框1, "3000"));
  SetPersonal(d, k男60, "1970");
  ASSERT_TRUE(d.Click(单选框4));
  ASSERT_TRUE(d.Click(单选框1));
  ASSERT_EQ(d.Text(编辑框2), "0");

  StartTrace(d);
  ASSERT_TRUE(d.Focus(编辑框2));
  d.Leave();
  EXPECT_EQ(d.Text(编辑框2), "");
  EXPECT_FALSE(d.form().IsDisabled(编辑框2));
  // Emptying the box is itself a change of the base, so the routine runs once.
  EXPECT_EQ(Runs(d, "OnBaseOrYearsChanged"), 1);
  EXPECT_EQ(d.Text(编辑框14), "324000");
}

// Down on the focused ownership box walks 单选框2, 单选框1, 单选框3 and
// wraps; each step runs the routine of the box it reaches.
TEST(RoutineOwnership, ArrowKeysWalkTheGroupAndRunEachRoutine) {
  Driver d;
  // A new window starts with the focus on 单选框2, which is where the walk below begins.
  ASSERT_EQ(d.form().Focus(), d.Index(单选框2));
  // The steps form a chain, each starting at the box the one before it reached, so they cannot be
  // reordered or dropped singly. Three steps forward go round the group and two go back, which
  // covers the wrap in both directions.
  const struct {
    std::string_view from;
    int step;
    std::string_view to;
    bool coOwnerOpen;
  } steps[] = {
      {单选框2, +1, 单选框1, true},  {单选框1, +1, 单选框3, false}, {单选框3, +1, 单选框2, false},
      {单选框2, -1, 单选框3, false}, {单选框3, -1, 单选框1, true},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(std::string(s.from) + " -> " + std::string(s.to));
    EXPECT_TRUE(d.Arrow(s.from, s.step));
    EXPECT_TRUE(d.form().IsChecked(s.to));
    EXPECT_EQ(d.form().Focus(), d.Index(s.to));
    EXPECT_EQ(d.form().IsDisabled(编辑框2), !s.coOwnerOpen);
    EXPECT_EQ(d.Text(编辑框2), s.coOwnerOpen ? "0" : "");
  }
}

// ---- house type ----

TEST(RoutineHouseType, NewHouseTakesThePersonalYears) {
  struct Case {
    const char* what;
    int category;
    const char* birth;
    const char* personal;
    const char* loanable;
    const char* byBase;
  };
  // The personal years are also the expected house years, since the new house click copies them,
  // even empty or negative. In the last row -3 is copied as it stands, but the loanable years stay
  // empty and the amount by base is 0.
  const Case cases[] = {
      {"30 personal years", k男60, "1990", "30", "30", "400000"},
      {"no category chosen yet", kNoCategory, "1990", "", "", "0"},
      {"past retirement age", k女特殊50, "1962", "-3", "", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Driver d;
    EXPECT_TRUE(d.Fill(编辑框1, "5000"));
    SetPersonal(d, c.category, c.birth);
    EXPECT_TRUE(d.Fill(编辑框6, "600000"));
    EXPECT_EQ(d.Text(编辑框12), c.personal);

    EXPECT_TRUE(d.Click(单选框4));
    EXPECT_EQ(d.Text(编辑框13), c.personal);
    EXPECT_EQ(d.Text(编辑框16), c.loanable);
    EXPECT_EQ(d.Text(编辑框14), c.byBase);
    EXPECT_EQ(d.Text(编辑框11), "");
    // The price is already entered, but without a ratio it gives 0.
    EXPECT_EQ(d.Text(编辑框15), "0");
    // The new house's count boxes open with nothing chosen, and the second-hand inputs are shut.
    for (std::string_view box : {组合框1, 组合框2}) {
      EXPECT_FALSE(d.form().IsDisabled(box)) << box;
      EXPECT_EQ(d.form().Selection(box), -1) << box;
    }
    for (std::string_view box : {组合框4, 组合框5, 编辑框5}) EXPECT_TRUE(d.form().IsDisabled(box)) << box;
    EXPECT_EQ(Background(d, 编辑框5), kGrey);
    EXPECT_EQ(d.Text(编辑框5), "");
  }
}

TEST(RoutineHouseType, SwitchingTypeResetsTheOtherTypesInputs) {
  Driver d;
  ASSERT_TRUE(d.Fill(编辑框1, "5000"));
  SetPersonal(d, k男60, "1990");
  ASSERT_TRUE(d.Fill(编辑框6, "600000"));
  SetRatio(d, Ratio::k08);
  ASSERT_EQ(d.Text(编辑框14), "400000");
  ASSERT_EQ(d.Text(编辑框15), "480000");

  // Base, price and birth year stay, but a second-hand house has no years until its year built is
  // typed and no ratio until its counts are chosen. So the loanable years empty and both amounts
  // drop to 0.
  ASSERT_TRUE(d.Click(单选框5));
  EXPECT_EQ(d.Text(编辑框13), "");
  EXPECT_EQ(d.Text(编辑框16), "");
  EXPECT_EQ(d.Text(编辑框11), "");
  EXPECT_EQ(d.Text(编辑框14), "0");
  EXPECT_EQ(d.Text(编辑框15), "0");
  EXPECT_FALSE(d.form().IsDisabled(编辑框5));
  EXPECT_EQ(Background(d, 编辑框5), kWhite);
  EXPECT_EQ(d.Text(编辑框5), "");
  for (std::string_view box : {组合框4, 组合框5}) {
    EXPECT_FALSE(d.form().IsDisabled(box)) << box;
    EXPECT_EQ(d.form().Selection(box), -1) << box;
  }
  for (std::string_view box : {组合框1, 组合框2}) {
    EXPECT_TRUE(d.form().IsDisabled(box)) << box;
    EXPECT_EQ(d.form().Selection(box), -1) << box;
  }

  ASSERT_TRUE(d.Choose(组合框4, 1));
  ASSERT_TRUE(d.Choose(组合框5, 0));
  ASSERT_TRUE(d.Fill(编辑框5, "2005"));
  ASSERT_EQ(d.Text(编辑框11), "0.5");

  // Back to a new house: the year built goes, and with it the second-hand
  // ratio, although its loan counts are still chosen when the year empties.
  StartTrace(d);
  ASSERT_TRUE(d.Click(单选框4));
  // Looks at each ratio written during the click, because the final text alone would hide one that
  // appeared for a moment on the way.
  for (const std::string& ratio : Writes(d, 编辑框11)) EXPECT_EQ(ratio, "");
  EXPECT_EQ(d.Text(编辑框5), "");
  EXPECT_TRUE(d.form().IsDisabled(编辑框5));
  EXPECT_EQ(Background(d, 编辑框5), kGrey);
  // The 30 personal years were kept through the second-hand choice and are copied again.
  EXPECT_EQ(d.Text(编辑框13), "30");
  EXPECT_EQ(d.Text(编辑框16), "30");
  for (std::string_view box : {组合框1, 组合框2}) {
    EXPECT_FALSE(d.form().IsDisabled(box)) << box;
    EXPECT_EQ(d.form().Selection(box), -1) << box;
  }
  for (std::string_view box : {组合框4, 组合框5}) {
    EXPECT_TRUE(d.form().IsDisabled(box)) << box;
    EXPECT_EQ(d.form().Selection(box), -1) << box;
  }

  // Returning to second-hand shows that 2005 and the loan counts were dropped by the switch and
  // not merely hidden.
  ASSERT_TRUE(d.Click(单选框5));
  EXPECT_EQ(d.Text(编辑框5), "");
  EXPECT_EQ(d.form().Selection(组合框4), -1);
}

TEST(RoutineHouseType, ClickingTheCheckedNewHouseEmptiesOnlyTheRatio) {
  Driver d;
  FillFirstExample(d);
  ASSERT_EQ(d.Text(编辑框15), "480000");
  ASSERT_TRUE(d.Click(按钮1));
  ASSERT_EQ(d.Text(编辑框7), "400000元");

  // The box is already checked, yet its routine runs again. Both counts stay selected while the
  // ratio goes, which takes the amount by price to 0 and clears the amount shown by 按钮1. The house
  // years are copied afresh from the personal years, so they stay at 30.
  ASSERT_TRUE(d.Click(单选框4));
  EXPECT_EQ(d.form().Selection(组合框1), 0);
  EXPECT_EQ(d.form().Selection(组合框2), 0);
  EXPECT_EQ(d.Text(编辑框11), "");
  EXPECT_EQ(d.Text(编辑框15), "0");
  EXPECT_EQ(d.Text(编辑框13), "30");
  EXPECT_EQ(d.Text(编辑框16), "30");
  EXPECT_EQ(d.Text(编辑框7), "");

  // Choosing the same entry again is enough to restore the ratio, and 0.8 x 600000 gives back
  // 480000.
  ASSERT_TRUE(d.Choose(组合框2, 0));
  EXPECT_EQ(d.Text(编辑框11), "0.8");
  EXPECT_EQ(d.Text(编辑框15), "480000");
}

TEST(RoutineHouseType, ClickingTheCheckedSecondHandEmptiesYearsAndRatio) {
  Driver d;
  SetPersonal(d, k男60, "1990");
  SetSecondHand(d, 1, 0, "2005");
  ASSERT_EQ(d.Text(编辑框13), "15");
  ASSERT_EQ(d.Text(编辑框11), "0.5");

  // Unlike a switch from the other type, this click keeps the year and both counts and empties
  // only what was worked out from them, so the window shows inputs without their results.
  ASSERT_TRUE(d.Click(单选框5));
  EXPECT_EQ(d.Text(编辑框5), "2005");
  EXPECT_EQ(d.form().Selection(组合框4), 1);
  EXPECT_EQ(d.form().Selection(组合框5), 0);
  EXPECT_EQ(d.Text(编辑框13), "");
  EXPECT_EQ(d.Text(编辑框16), "");
  EXPECT_EQ(d.Text(编辑框11), "");

  // A loan count brings back the ratio only.
  ASSERT_TRUE(d.Choose(组合框4, 1));
  EXPECT_EQ(d.Text(编辑框11), "0.5");
  EXPECT_EQ(d.Text(编辑框13), "");
  EXPECT_EQ(d.Text(编辑框16), "");

  // The house years need a change of the year built.
  ASSERT_TRUE(d.Backspace(编辑框5));
  // Backspace left 200, which is no full year; the retyped 5 completes 2005 again and gives its 15
  // years.
  ASSERT_TRUE(d.Type(编辑框5, "5"));
  EXPECT_EQ(d.Text(编辑框13), "15");
  EXPECT_EQ(d.Text(编辑框16), "15");
}

}  // namespace
