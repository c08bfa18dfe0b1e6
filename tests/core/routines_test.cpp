// The recomputation routines, one behaviour at a time, driven as a user fills
// in the window: choosing categories, typing years, clicking house types.
// The current year is 2015 unless a case pins another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "loan/controls.h"
#include "tests/support/driver.h"

namespace {

using namespace loan;
using platform::kGrey;
using platform::kWhite;
using testing_support::Driver;

// A marker for the tests only: SetPersonal leaves the category box untouched for it, so the window
// stays as it is before any choice is made.
constexpr int kNoCategory = -1;
// These are list positions for Choose, not ages. The years are counted from the stored value: 男60
// born in 1970 gets 65 − (2015 − 1970) = 20.
constexpr int k男60 = 0;      // stored value 65
constexpr int k女55 = 1;      // stored value 60
constexpr int k男特殊55 = 2;  // stored value 55
constexpr int k女特殊50 = 3;  // stored value 50

const std::string kBadYear = "请填写正确的年限";
const std::string kTooMuch = "贷款金额要小于可贷款金额";

platform::Colour Background(Driver& d, std::string_view box) { return d.form().State(d.Index(box)).background; }

void StartTrace(Driver& d) {
  // Drops whatever the set-up recorded, so that later counts cover just the steps after this call.
  // Tracing stays on until the test ends.
  d.host().trace.clear();
  d.host().tracing = true;
}

// The texts that routines wrote into a box since the trace started.
std::vector<std::string> Writes(Driver& d, std::string_view box) {
  return testing_support::WritesTo(d.host().trace, box);
}

int Runs(Driver& d, std::string_view routine) { return testing_support::RunsOf(d.host().trace, routine); }

// Retirement category (when one is given) and birth year, as typed.
void SetPersonal(Driver& d, int category, std::string_view birth) {
  if (category != kNoCategory) {
    EXPECT_TRUE(d.Choose(组合框3, category));
  }
  EXPECT_TRUE(d.Fill(编辑框3, birth));
}

// Second-hand house with both loan counts chosen and the year built typed
// (the box is left, so the year is judged as well).
void SetSecondHand(Driver& d, int fundLoans, int bankLoans, std::string_view built) {
  // The house type has to be clicked first, because a new house keeps both count boxes and the
  // year box disabled. The year comes last, so its ratio is worked out with both counts already
  // chosen.
  EXPECT_TRUE(d.Click(单选框5));
  EXPECT_TRUE(d.Choose(组合框4, fundLoans));
  EXPECT_TRUE(d.Choose(组合框5, bankLoans));
  EXPECT_TRUE(d.Fill(编辑框5, built));
}

// Ways of arriving at a loan ratio.
enum class Ratio { k08, k07, k05, kNoLoan, kNone };

// Leaves the window showing the wanted ratio. For kNone it clicks the new house and chooses no
// counts, which leaves the ratio box empty. Tests that need a price fill it themselves, before or
// after this step.
void SetRatio(Driver& d, Ratio ratio) {
  switch (ratio) {
    case Ratio::k08:
    case Ratio::k07:
    case Ratio::kNoLoan:
      EXPECT_TRUE(d.Click(单选框4));
      // With no bank loans, the fund loan count alone decides: none gives 0.8, one gives 0.7 and
      // two give 不能贷款.
      EXPECT_TRUE(d.Choose(组合框1, ratio == Ratio::k08 ? 0 : ratio == Ratio::k07 ? 1 : 2));
      EXPECT_TRUE(d.Choose(组合框2, 0));
      break;
    case Ratio::k05:
      // 2015 − 2005 makes the house 10 years old, past the limit of 5 for the higher ratio, so it
      // gets 0.5.
      SetSecondHand(d, 1, 0, "2005");
      break;
    case Ratio::kNone:
      EXPECT_TRUE(d.Click(单选框4));
      break;
  }
}

// Single borrower, base 5000, born 1980, 男60退休, new house with no earlier
// loans, price 600000: 400000 by base, 480000 by price, 30 years.
void FillFirstExample(Driver& d) {
  // The base is chosen so that the cap decides: without it, 30 years would give 810000 instead of
  // 400000. As that is also below the 480000 by price, pressing the button shows 400000元.
  EXPECT_TRUE(d.Fill(编辑框1, "5000"));
  SetPersonal(d, k男60, "1980");
  SetRatio(d, Ratio::k08);
  EXPECT_TRUE(d.Fill(编辑框6, "600000"));
}

// Says something about a change only if the test had a loanable and a desired amount in the boxes
// beforehand; in a fresh window some of these boxes are empty anyway.
void ExpectLocked(Driver& d) {
  EXPECT_EQ(d.Text(编辑框7), "");
  EXPECT_EQ(d.Text(编辑框8), "");
  EXPECT_TRUE(d.form().IsDisabled(编辑框8));
  EXPECT_EQ(Background(d, 编辑框8), kGrey);
  EXPECT_EQ(d.Text(编辑框9), "");
  EXPECT_EQ(d.Text(编辑框10), "");
}

// ---------------------------------------------------------------------------
// Personal maximum loan years

TEST(RoutinePersonalYears, RetirementValueLessAgeCappedAt30) {
  struct Case {
    const char* what;
    int category;
    const char* birth;
    const char* years;
  };
  // Years are the stored value less the age, capped at 30 but with no lower limit: 50 − (2015 −
  // 1951) = −14 is shown as it is. Born in 2020 the age is −5, so 70 is capped to 30. A birth year
  // must be above 1950, whatever the category; 1951 gives 65 − 64 = 1.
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
    // With the year already in the box, it is the choice of category that has to trigger the
    // computation. A routine tied to the year box alone would pass the first order and fail this
    // one.
    EXPECT_TRUE(e.Fill(编辑框3, c.birth));
    if (c.category != kNoCategory) {
      EXPECT_TRUE(e.Choose(组合框3, c.category));
    }
    EXPECT_EQ(e.Text(编辑框12), c.years);
  }
}

TEST(RoutinePersonalYears, ChangingTheCategoryRecomputes) {
  Driver d;
  // The age stays 45 throughout, so just the stored value moves the result: 60 − 45 = 15, 65 − 45
  // = 20 and 50 − 45 = 5.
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
  // Starts after the category is chosen, because that choice runs the same routine and would make
  // the count below 5.
  StartTrace(d);
  const struct {
    const char* key;
    const char* years;
  } steps[] = {{"1", ""}, {"9", ""}, {"8", ""}, {"0", "30"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.key);
    // Pressed again before each key so that the box holds 0元. Otherwise the check after the key
    // would find a box that the previous key had already emptied.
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

// ---------------------------------------------------------------------------
// Ownership form

// Bases typed under joint ownership, 20 loanable years, then a sole form.
TEST(RoutineOwnership, SoleOwnershipDropsTheCoOwnerBase) {
  struct Case {
    const char* borrower;
    const char* coOwner;
    std::string_view sole;
    const char* before;
    const char* after;
  };
  // The figures fit base × years × 5.4. Together 5000 × 20 × 5.4 = 540000, alone 3000 gives
  // 324000. In the other rows 9000 would give 972000 and stops at the joint cap of 600000, while
  // 5000 alone gives 540000 and stops at 400000, so the cap has to fall back together with the
  // base.
  const Case cases[] = {
      {"3000", "2000", 单选框3, "540000", "324000"},
      {"3000", "2000", 单选框2, "540000", "324000"},
      {"5000", "4000", 单选框3, "600000", "400000"},
      {"5000", "4000", 单选框2, "600000", "400000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.borrower) + "+" + c.coOwner + " then " + std::string(c.sole));
    Driver d;
    // Joint ownership comes first because the co-owner box is disabled under the sole forms.
    // Clicking it later would also write 0 over a base already typed.
    ASSERT_TRUE(d.Click(单选框1));
    ASSERT_TRUE(d.Fill(编辑框1, c.borrower));
    ASSERT_TRUE(d.Fill(编辑框2, c.coOwner));
    SetPersonal(d, k男60, "1970");
    SetRatio(d, Ratio::k08);
    ASSERT_TRUE(d.Fill(编辑框6, "600000"));
    ASSERT_EQ(d.Text(编辑框16), "20");
    EXPECT_EQ(d.Text(编辑框14), c.before);
    ASSERT_TRUE(d.Click(按钮1));
    // Fills the desired amount and its year boxes, so that ExpectLocked at the end sees them
    // emptied and not merely empty.
    ASSERT_TRUE(d.Type(编辑框8, "100000"));
    ASSERT_NE(d.Text(编辑框10), "");

    ASSERT_TRUE(d.Click(c.sole));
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
  // 3000 + 4000 over 20 years would be 756000, so the joint cap of 600000 applies.
  EXPECT_EQ(d.Text(编辑框14), "600000");
  // Clicking the checked box again writes "0" over the typed base.
  ASSERT_TRUE(d.Click(单选框1));
  EXPECT_EQ(d.Text(编辑框2), "0");
  EXPECT_EQ(d.Text(编辑框14), "324000");
}

TEST(RoutineOwnership, PrefilledZeroIsEmptiedWhenTheBoxIsLeft) {
  Driver d;
  ASSERT_TRUE(d.Fill(编辑框1, "3000"));
  SetPersonal(d, k男60, "1970");
  ASSERT_TRUE(d.Click(单选框4));
  ASSERT_TRUE(d.Click(单选框1));
  ASSERT_EQ(d.Text(编辑框2), "0");

  StartTrace(d);
  // Nothing is typed here. Merely entering and leaving the box rewrites 0 to an empty text, and
  // that write counts as a change: the amount is worked out once more and stays at 324000, since 0
  // and empty count alike.
  ASSERT_TRUE(d.Focus(编辑框2));
  d.Leave();
  EXPECT_EQ(d.Text(编辑框2), "");
  EXPECT_FALSE(d.form().IsDisabled(编辑框2));
  EXPECT_EQ(Runs(d, "OnBaseOrYearsChanged"), 1);
  EXPECT_EQ(d.Text(编辑框14), "324000");
}

// Down on the focused ownership box walks 单选框2, 单选框1, 单选框3 and
// wraps; each step runs the routine of the box it reaches.
TEST(RoutineOwnership, ArrowKeysWalkTheGroupAndRunEachRoutine) {
  Driver d;
  ASSERT_EQ(d.form().Focus(), d.Index(单选框2));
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
    ASSERT_TRUE(d.Arrow(s.from, s.step));
    EXPECT_TRUE(d.form().IsChecked(s.to));
    EXPECT_EQ(d.form().Focus(), d.Index(s.to));
    // Reaching 单选框1 opens the co-owner box with 0, and moving on to either sole form empties and
    // disables it again, just as a click does.
    EXPECT_EQ(d.form().IsDisabled(编辑框2), !s.coOwnerOpen);
    EXPECT_EQ(d.Text(编辑框2), s.coOwnerOpen ? "0" : "");
  }
}

// ---------------------------------------------------------------------------
// House type

TEST(RoutineHouseType, NewHouseTakesThePersonalYears) {
  struct Case {
    const char* what;
    int category;
    const char* birth;
    const char* personal;
    const char* loanable;
    const char* byBase;
  };
  // The personal years are copied into the house years unchanged, even when negative: 50 − (2015 −
  // 1962) = −3. The loanable years then stay empty unless the smaller of the two is above 0, and
  // without loanable years the amount by base is 0.
  const Case cases[] = {
      {"30 personal years", k男60, "1990", "30", "30", "400000"},
      {"no category chosen yet", kNoCategory, "1990", "", "", "0"},
      {"past retirement age", k女特殊50, "1962", "-3", "", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Driver d;
    ASSERT_TRUE(d.Fill(编辑框1, "5000"));
    SetPersonal(d, c.category, c.birth);
    ASSERT_TRUE(d.Fill(编辑框6, "600000"));
    ASSERT_EQ(d.Text(编辑框12), c.personal);

    ASSERT_TRUE(d.Click(单选框4));
    EXPECT_EQ(d.Text(编辑框13), c.personal);
    EXPECT_EQ(d.Text(编辑框16), c.loanable);
    EXPECT_EQ(d.Text(编辑框14), c.byBase);
    // The price is already filled in, so the amount of 0 by price comes from the missing ratio:
    // the click by itself chooses no loan counts.
    EXPECT_EQ(d.Text(编辑框11), "");
    EXPECT_EQ(d.Text(编辑框15), "0");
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

  // A second-hand house takes its years from the year built, which is still empty. House years,
  // loanable years and ratio therefore go, and both amounts fall to 0 although base, birth year
  // and price are untouched.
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
  // Reads the trace and not just the box, because a ratio of 0.5 written during the switch and
  // then overwritten would no longer be visible at the end.
  for (const std::string& ratio : Writes(d, 编辑框11)) EXPECT_EQ(ratio, "");
  EXPECT_EQ(d.Text(编辑框5), "");
  EXPECT_TRUE(d.form().IsDisabled(编辑框5));
  EXPECT_EQ(Background(d, 编辑框5), kGrey);
  // The 30 personal years were kept all along and are copied in again by the click.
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

  // Shows that the earlier second-hand entries do not come back: the year and the count start
  // empty again.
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

  // A click on a house type that is already checked still runs its routine. The ratio goes, but
  // the two counts that led to it stay selected, so the window shows counts without a ratio.
  ASSERT_TRUE(d.Click(单选框4));
  EXPECT_EQ(d.form().Selection(组合框1), 0);
  EXPECT_EQ(d.form().Selection(组合框2), 0);
  EXPECT_EQ(d.Text(编辑框11), "");
  EXPECT_EQ(d.Text(编辑框15), "0");
  EXPECT_EQ(d.Text(编辑框13), "30");
  EXPECT_EQ(d.Text(编辑框16), "30");
  EXPECT_EQ(d.Text(编辑框7), "");

  // Choosing the same entry again is enough to run the count routine, which finds both counts and
  // restores the ratio; the price amount follows from it.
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

  // The click empties what was worked out but leaves the inputs, year and counts, in place.
  // Nothing recomputes from them until one is changed.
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
  ASSERT_TRUE(d.Type(编辑框5, "5"));
  EXPECT_EQ(d.Text(编辑框13), "15");
  EXPECT_EQ(d.Text(编辑框16), "15");
}

// ---------------------------------------------------------------------------
// Loan ratio

TEST(RoutineLoanRatio, NewHouseByEarlierLoans) {
  // Rows: earlier provident-fund loans; columns: earlier bank loans.
  const char* const table[3][4] = {
      {"0.8", "0.7", "0.6", "不能贷款"},
      {"0.7", "0.6", "不能贷款", "不能贷款"},
      {"不能贷款", "不能贷款", "不能贷款", "不能贷款"},
  };
  // Goes through all twelve combinations. With at most one fund loan the total decides: 0, 1 and 2
  // loans give 0.8, 0.7 and 0.6, and from 3 on there is no loan. Two fund loans rule it out
  // whatever the bank count.
  for (int fund = 0; fund < 3; ++fund) {
    for (int bank = 0; bank < 4; ++bank) {
      SCOPED_TRACE(testing::Message() << fund << "次 / " << bank << "次");
      // A new window for each pair, so no choice is left over from the pair before.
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
    // Whichever box comes first, the fund count is set to 1 and the bank count to 0, so both
    // orders must end at 0.7. Until the second choice the ratio stays empty, not guessed from one
    // count.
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
  // Age is the current year less the year built; up to 5 gives 0.6, above that 0.5. The year test
  // comes before the loan test: built in 1985 with two fund loans the ratio is empty, while 2005
  // with the same loans shows 不能贷款. Years ahead of 2015 count as newer.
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
    // Both limits are exclusive, as in the judgement on leaving. An empty text becomes 0 through
    // atoi and, like −5, is left out of the year-first order. 1985 and 1989 stay in: they survive
    // leaving although they give no ratio.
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
      // With the counts first, Type leaves the focus in the year box, so the year is never judged
      // and even 2025 stands there without a message.
      EXPECT_TRUE(d.host().messages.empty());
    }
  }
}

TEST(RoutineLoanRatio, SecondHandRatioFollowsEachKeyOfTheYear) {
  Driver d;
  ASSERT_TRUE(d.Click(单选框5));
  ASSERT_TRUE(d.Choose(组合框4, 0));
  ASSERT_TRUE(d.Choose(组合框5, 0));
  // Both counts are chosen before the trace starts, so the year alone decides each write. 2, 20
  // and 201 fail the year test and write an empty ratio; 2010 is 5 years old and gives 0.6.
  StartTrace(d);
  ASSERT_TRUE(d.Type(编辑框5, "2010"));
  EXPECT_EQ(Writes(d, 编辑框11), (std::vector<std::string>{"", "", "", "0.6"}));
}

// ---------------------------------------------------------------------------
// Year built and house maximum years

TEST(RoutineBuildYear, HouseYearsFollowEachKey) {
  Driver d;
  ASSERT_TRUE(d.Click(单选框5));
  // No loan counts are chosen here: the house years depend on the year built alone. For 2005 they
  // are 25 − 10 = 15.
  StartTrace(d);
  ASSERT_TRUE(d.Type(编辑框5, "2005"));
  EXPECT_EQ(Writes(d, 编辑框13), (std::vector<std::string>{"", "", "", "15"}));
}

TEST(RoutineBuildYear, HouseYearsByYearBuilt) {
  struct Case {
    int now;
    const char* built;
    const char* houseYears;
  };
  // House years are 25 less the age, capped at 20: 2009 gives 25 − 6 = 19 and 2013 would give 23.
  // The result may be 0 or negative, as in 2026 with 25 − 36 = −11. The lower limit of 1990 does
  // not move with the current year, so 1989 gives nothing at all.
  const Case cases[] = {
      {2015, "1990", "0"},  {2015, "1989", ""},   {2015, "2005", "15"}, {2015, "2009", "19"},  {2015, "2010", "20"},
      {2015, "2013", "20"}, {2015, "2025", "20"}, {2015, "-199", ""},   {2026, "1990", "-11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "built " << c.built << " in " << c.now);
    Driver d(platform::DateTime{c.now, 6, 1, 12, 0, 0});
    ASSERT_TRUE(d.Click(单选框5));
    ASSERT_TRUE(d.Type(编辑框5, c.built));
    EXPECT_EQ(d.Text(编辑框13), c.houseYears);
  }
}

TEST(RoutineBuildYear, LeavingTheBoxJudgesTheYear) {
  struct Case {
    const char* typed;
    const char* shown;       // what the box holds once typed
    const char* houseYears;  // while it stands in the box
    bool refused;
    int runsOnLeaving;  // of the year-built routine
    const char* kept;   // the box afterwards
    const char* houseAfter;
    const char* ratioAfter;
  };
  // The box takes four characters, so 02005 ends as 0200. Leaving rewrites 0 and 0200, which is
  // one run, and the refusal empties the box, which is the second. Texts that leaving does not
  // rewrite give one run on refusal, even when the box was already empty. Both 1980 and 2020 are
  // refused. 1981 is kept, although it is too old for house years or a ratio.
  const Case cases[] = {
      {"0", "0", "", true, 2, "", "", ""},
      {"02005", "0200", "", true, 2, "", "", ""},
      {"", "", "", true, 1, "", "", ""},
      {"-199", "-199", "", true, 1, "", "", ""},
      {"1980", "1980", "", true, 1, "", "", ""},
      {"1981", "1981", "", false, 0, "1981", "", ""},
      {"1985", "1985", "", false, 0, "1985", "", ""},
      {"2019", "2019", "20", false, 0, "2019", "20", "0.6"},
      {"2020", "2020", "20", true, 1, "", "", ""},
      {"2025", "2025", "20", true, 1, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
    Driver d;
    ASSERT_TRUE(d.Click(单选框5));
    // The counts are chosen beforehand so that a year that is kept also shows its ratio.
    ASSERT_TRUE(d.Choose(组合框4, 0));
    ASSERT_TRUE(d.Choose(组合框5, 0));
    ASSERT_TRUE(d.Type(编辑框5, c.typed));
    EXPECT_EQ(d.Text(编辑框5), c.shown);
    EXPECT_EQ(d.Text(编辑框13), c.houseYears);

    StartTrace(d);
    d.Leave();
    EXPECT_EQ(d.host().messages, c.refused ? std::vector<std::string>{kBadYear} : std::vector<std::string>{});
    EXPECT_EQ(Runs(d, "OnBuildYearChanged"), c.runsOnLeaving);
    EXPECT_EQ(d.Text(编辑框5), c.kept);
    EXPECT_EQ(d.Text(编辑框13), c.houseAfter);
    EXPECT_EQ(d.Text(编辑框11), c.ratioAfter);
    // Checks both directions: a refusal sends the focus to 单选框2, and an accepted year must not.
    EXPECT_EQ(d.form().Focus() == d.Index(单选框2), c.refused);
  }
}

// The focus goes to 单选框2, but no ownership routine runs: the co-owner's
// base stays open and keeps its figure.
TEST(RoutineBuildYear, RefusedYearKeepsJointOwnership) {
  Driver d;
  ASSERT_TRUE(d.Click(单选框1));
  ASSERT_TRUE(d.Fill(编辑框1, "3000"));
  ASSERT_TRUE(d.Fill(编辑框2, "4000"));
  ASSERT_TRUE(d.Click(单选框5));
  // The trace starts after the ownership click, so the count of 0 below speaks about the move of
  // the focus alone.
  StartTrace(d);
  ASSERT_TRUE(d.Fill(编辑框5, "1980"));
  EXPECT_EQ(d.host().messages, std::vector<std::string>{kBadYear});
  EXPECT_EQ(d.form().Focus(), d.Index(单选框2));
  EXPECT_TRUE(d.form().IsChecked(单选框1));
  EXPECT_FALSE(d.form().IsChecked(单选框2));
  EXPECT_EQ(Runs(d, "OnSoleOwnershipClicked"), 0);
  EXPECT_EQ(d.Text(编辑框2), "4000");
  EXPECT_FALSE(d.form().IsDisabled(编辑框2));
  EXPECT_EQ(Background(d, 编辑框2), kWhite);
}

// ---------------------------------------------------------------------------
// Loanable years

TEST(RoutineLoanableYears, SmallerOfPersonalAndHouseYears) {
  struct Case {
    const char* what;
    int now;
    int category;
    const char* birth;
    const char* built;
    const char* personal;
    const char* house;
    const char* loanable;
  };
  // A smaller value of 0 or less gives an empty box, not a 0, and the same goes when either side
  // is missing. The last row needs 2026: the personal years are still 65 − 36 = 29 while the house
  // years have dropped to 25 − 36 = −11.
  const Case cases[] = {
      {"house years shorter", 2015, k男60, "1990", "2010", "30", "20", "20"},
      {"house years 15", 2015, k男60, "1990", "2005", "30", "15", "15"},
      {"personal years shorter", 2015, k女55, "1970", "2013", "15", "20", "15"},
      {"a tie", 2015, k男60, "1970", "2010", "20", "20", "20"},
      {"house years 0", 2015, k男60, "1990", "1990", "30", "0", ""},
      {"no house years", 2015, k男60, "1990", "1985", "30", "", ""},
      {"personal years 0", 2015, k男特殊55, "1960", "2010", "0", "20", ""},
      {"personal years negative", 2015, k女特殊50, "1951", "2010", "-14", "20", ""},
      {"no personal years", 2015, kNoCategory, "1990", "2010", "", "20", ""},
      {"house years negative", 2026, k男60, "1990", "1990", "29", "-11", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both orders are needed because either side can be the last to arrive, and the minimum has to
    // be taken again from whichever changes.
    for (bool personalFirst : {true, false}) {
      SCOPED_TRACE(personalFirst ? "personal inputs first" : "house inputs first");
      Driver d(platform::DateTime{c.now, 6, 1, 12, 0, 0});
      if (personalFirst) SetPersonal(d, c.category, c.birth);
      ASSERT_TRUE(d.Click(单选框5));
      ASSERT_TRUE(d.Fill(编辑框5, c.built));
      if (!personalFirst) SetPersonal(d, c.category, c.birth);
      EXPECT_EQ(d.Text(编辑框12), c.personal);
      EXPECT_EQ(d.Text(编辑框13), c.house);
      EXPECT_EQ(d.Text(编辑框16), c.loanable);
    }
  }
}

TEST(RoutineLoanableYears, SecondHandKeepsHouseYearsWhenPersonalYearsChange) {
  Driver d;
  SetPersonal(d, k男60, "1990");
  ASSERT_TRUE(d.Click(单选框5));
  ASSERT_TRUE(d.Fill(编辑框5, "2010"));
  ASSERT_EQ(d.Text(编辑框16), "20");
  // 65 − (2015 − 1962) = 12 now undercuts the 20 house years. For a second-hand house these must
  // not be overwritten by the personal years, as they would be for a new one.
  ASSERT_TRUE(d.Fill(编辑框3, "1962"));
  EXPECT_EQ(d.Text(编辑框12), "12");
  EXPECT_EQ(d.Text(编辑框13), "20");
  EXPECT_EQ(d.Text(编辑框16), "12");
}

TEST(RoutineLoanableYears, NewHouseYearsFollowThePersonalYears) {
  Driver d;
  ASSERT_TRUE(d.Fill(编辑框3, "1990"));
  ASSERT_TRUE(d.Click(单选框4));
  ASSERT_EQ(d.Text(编辑框13), "");

  StartTrace(d);
  // The birth year is already there and the house type is clicked, so this one choice carries the
  // result through personal, house and loanable years.
  ASSERT_TRUE(d.Choose(组合框3, k男60));
  EXPECT_EQ(d.Text(编辑框13), "30");
  EXPECT_EQ(d.Text(编辑框16), "30");
  // The copy into the house years and the years step itself each write the
  // loanable years, and every step clears the loanable amount.
  EXPECT_EQ(Runs(d, "OnBaseOrYearsChanged"), 2);
  EXPECT_EQ(Writes(d, 编辑框7).size(), 5u);

  // 1950 fails the birth year test, and the empty result is passed on as well: no old 30 may stay
  // behind in the later boxes.
  ASSERT_TRUE(d.Fill(编辑框3, "1950"));
  EXPECT_EQ(d.Text(编辑框12), "");
  EXPECT_EQ(d.Text(编辑框13), "");
  EXPECT_EQ(d.Text(编辑框16), "");
}

// ---------------------------------------------------------------------------
// Loanable amounts

TEST(RoutineAmounts, ByContributionBase) {
  struct Case {
    const char* what;
    bool joint;
    const char* borrower;
    const char* coOwner;  // nullptr: nothing typed
    int category;
    const char* birth;
    const char* years;
    const char* byBase;
  };
  // Amounts fit total base × years × 5.4, cut down to whole thousands and then capped. 2469 gives
  // 399978, shown as 399000, and 2470 gives 400140, held at 400000. Cutting goes downwards for
  // negative values too, so −162 becomes −1000, and there is no lower limit. With a co-owner base
  // of −1 the sum gives 431892 but stops at 400000, not 600000.
  const Case cases[] = {
      {"single, capped", false, "5000", nullptr, k男60, "1990", "30", "400000"},
      {"single, below the cap", false, "3000", nullptr, k男60, "1970", "20", "324000"},
      {"couple, capped higher", true, "6000", "4000", k女55, "1970", "15", "600000"},
      {"couple, 729000 capped", true, "3000", "1500", k男60, "1990", "30", "600000"},
      {"joint with the prefilled 0", true, "4000", nullptr, k男60, "1990", "30", "400000"},
      {"a co-owner base of 1 lifts the cap", true, "1000", "1", k男60, "1951", "1", "5000"},
      {"just below the cap", false, "2469", nullptr, k男60, "1990", "30", "399000"},
      {"just above the cap", false, "2470", nullptr, k男60, "1990", "30", "400000"},
      {"no loanable years", false, "5000", nullptr, kNoCategory, "1990", "", "0"},
      {"negative base", false, "-5000", nullptr, k男60, "1990", "30", "-810000"},
      {"small negative base rounds away from 0", false, "-1", nullptr, k男60, "1990", "30", "-1000"},
      {"negative co-owner base keeps the lower cap", true, "4000", "-1", k男60, "1970", "20", "400000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Driver d;
    if (c.joint) {
      ASSERT_TRUE(d.Click(单选框1));
    }
    ASSERT_TRUE(d.Fill(编辑框1, c.borrower));
    // With nullptr the 0 written by the click on 单选框1 stays in the box; that is the case of joint
    // ownership without a typed base.
    if (c.coOwner != nullptr) {
      ASSERT_TRUE(d.Fill(编辑框2, c.coOwner));
    }
    SetPersonal(d, c.category, c.birth);
    // For a new house the loanable years equal the personal years when these are above 0, so the
    // birth year of each row sets the years directly.
    ASSERT_TRUE(d.Click(单选框4));
    ASSERT_EQ(d.Text(编辑框16), c.years);
    EXPECT_EQ(d.Text(编辑框14), c.byBase);
  }
}

TEST(RoutineAmounts, ByBaseFollowsEachKey) {
  Driver d;
  SetPersonal(d, k男60, "1990");
  ASSERT_TRUE(d.Click(单选框4));
  ASSERT_EQ(d.Text(编辑框16), "30");
  StartTrace(d);
  ASSERT_TRUE(d.Type(编辑框1, "5000"));
  // At 30 years each unit of base is worth 162: 5 gives 810, cut to 0; 50 gives 8100, cut to 8000;
  // 500 gives exactly 81000; 5000 gives 810000 and is capped.
  EXPECT_EQ(Writes(d, 编辑框14), (std::vector<std::string>{"0", "8000", "81000", "400000"}));
  EXPECT_EQ(Runs(d, "OnBaseOrYearsChanged"), 4);
}

TEST(RoutineAmounts, ByHousePrice) {
  struct Case {
    const char* price;
    Ratio ratio;
    const char* ratioText;
    const char* byPrice;
  };
  // Price × ratio is cut down to whole thousands: 388888.5 becomes 388000, 999.2 becomes 0 and
  // −0.8 becomes −1000. There is no cap here, as 7999000 shows. Where no loan is possible the
  // amount is a plain 0; the words appear in the ratio box only.
  const Case cases[] = {
      {"600000", Ratio::k08, "0.8", "480000"},
      {"555555", Ratio::k07, "0.7", "388000"},
      {"90000", Ratio::k07, "0.7", "63000"},  // a plain floor would give 62000
      {"1000000", Ratio::k05, "0.5", "500000"},
      {"9999999", Ratio::k08, "0.8", "7999000"},
      {"1249", Ratio::k08, "0.8", "0"},
      {"1250", Ratio::k08, "0.8", "1000"},
      {"600000", Ratio::kNoLoan, "不能贷款", "0"},
      {"600000", Ratio::kNone, "", "0"},
      {"", Ratio::k08, "0.8", "0"},
      {"-1", Ratio::k08, "0.8", "-1000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.price) + " at \"" + c.ratioText + "\"");
    // The amount has to be worked out on a change of the price and on a change of the ratio, so
    // each is tried as the last input.
    for (bool priceFirst : {false, true}) {
      SCOPED_TRACE(priceFirst ? "price first" : "ratio first");
      Driver d;
      if (priceFirst) {
        ASSERT_TRUE(d.Fill(编辑框6, c.price));
      }
      SetRatio(d, c.ratio);
      if (!priceFirst) {
        ASSERT_TRUE(d.Fill(编辑框6, c.price));
      }
      ASSERT_EQ(d.Text(编辑框11), c.ratioText);
      EXPECT_EQ(d.Text(编辑框15), c.byPrice);
    }
  }
}

// ---------------------------------------------------------------------------
// Loan calculation and desired amount

TEST(RoutineCalculation, PressTakesTheSmallerAmountOrRefuses) {
  struct Case {
    const char* what;
    const char* base;
    int category;
    const char* birth;
    const char* price;
    Ratio ratio;
    const char* loanable;
    bool open;
  };
  // The first row makes both sides meet: 2778 × 20 × 5.4 = 300024 is cut to 300000, and 375000 ×
  // 0.8 is 300000 as well. A ratio of 不能贷款 is passed on as text in place of an amount. An amount
  // of 0 is shown, but like the refusal it does not open the desired amount.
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
    ASSERT_TRUE(d.Fill(编辑框1, c.base));
    SetPersonal(d, c.category, c.birth);
    SetRatio(d, c.ratio);
    ASSERT_TRUE(d.Fill(编辑框6, c.price));
    // Filling in the inputs shows no loanable amount by itself; the button is what writes it and
    // opens or locks the desired amount.
    ASSERT_TRUE(d.Click(按钮1));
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

TEST(RoutineCalculation, PressingAgainKeepsTheDesiredAmount) {
  Driver d;
  FillFirstExample(d);
  ASSERT_TRUE(d.Click(按钮1));
  ASSERT_TRUE(d.Type(编辑框8, "300000"));
  // 5000 × 5.4 is 27000 a year, and 300000 / 27000 = 11.1 is rounded up to 12. 编辑框10 shows the
  // full 30 loanable years beside it.
  ASSERT_EQ(d.Text(编辑框9), "12年");

  // The press refreshes the loanable amount without treating it as a changed input, so the desired
  // amount survives and both year boxes hold the same figures as before.
  ASSERT_TRUE(d.Click(按钮1));
  EXPECT_EQ(d.Text(编辑框7), "400000元");
  EXPECT_EQ(d.Text(编辑框8), "300000");
  EXPECT_FALSE(d.form().IsDisabled(编辑框8));
  EXPECT_EQ(d.Text(编辑框10), "30年");
  EXPECT_EQ(d.Text(编辑框9), "12年");
}

TEST(RoutineCalculation, AnyInputChangeTakesTheResultAway) {
  struct Case {
    const char* what;
    std::function<bool(Driver&)> change;
  };
  // Several rows leave the inputs as they were: choosing the selected entry or clicking the
  // checked box again. They must still withdraw the result, because the routines run on the action
  // and do not compare old and new values.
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
    ASSERT_TRUE(d.Click(按钮1));
    // A desired amount and its years must be on show first, or ExpectLocked would not prove that
    // the change removed them.
    ASSERT_TRUE(d.Type(编辑框8, "300000"));
    ASSERT_EQ(d.Text(编辑框10), "30年");
    ASSERT_TRUE(c.change(d));
    ExpectLocked(d);
  }
}

TEST(RoutineCalculation, DesiredAmountNotAboveZeroGivesNoYears) {
  struct Case {
    const char* typed;
    const char* afterLeaving;
    int runsOnLeaving;
  };
  // Leaving empties 0 and a lone minus, and that rewrite runs the routine once. −5 is a whole
  // number and stays, so nothing runs.
  for (const Case& c : {Case{"0", "", 1}, Case{"-5", "-5", 0}, Case{"-", "", 1}}) {
    SCOPED_TRACE(c.typed);
    Driver d;
    FillFirstExample(d);
    ASSERT_TRUE(d.Click(按钮1));
    StartTrace(d);
    ASSERT_TRUE(d.Type(编辑框8, c.typed));
    for (std::string_view box : {编辑框10, 编辑框9}) {
      // Looks at every write, because years shown for a moment and then cleared would not be seen
      // in the final text.
      for (const std::string& text : Writes(d, box)) EXPECT_EQ(text, "") << box;
      EXPECT_EQ(d.Text(box), "") << box;
    }
    // Tracing stays on; dropping the entries so far makes the count below cover the leaving alone.
    d.host().trace.clear();
    d.Leave();
    EXPECT_EQ(d.Text(编辑框8), c.afterLeaving);
    EXPECT_EQ(Runs(d, "OnDesiredAmountChanged"), c.runsOnLeaving);
    EXPECT_EQ(d.Text(编辑框10), "");
    EXPECT_EQ(d.Text(编辑框9), "");
    // An amount of 0 or less is not refused: there is no message and the box stays open, it just
    // has no years to show.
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
  // The couple reaches the highest amount by base: 10000 × 15 × 5.4 = 810000, capped at 600000.
  // The price of 9999999 allows 7999000, so it cannot be the smaller side.
  const Case cases[] = {
      {"single borrower", [](Driver& d) { FillFirstExample(d); }, "400000元"},
      {"couple at the higher cap",
       [](Driver& d) {
         EXPECT_TRUE(d.Click(单选框1));
         EXPECT_TRUE(d.Fill(编辑框1, "6000"));
         EXPECT_TRUE(d.Fill(编辑框2, "4000"));
         SetPersonal(d, k女55, "1970");
         SetRatio(d, Ratio::k08);
         EXPECT_TRUE(d.Fill(编辑框6, "9999999"));
       },
       "600000元"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Driver d;
    c.fill(d);
    ASSERT_TRUE(d.Click(按钮1));
    ASSERT_EQ(d.Text(编辑框7), c.loanable);
    // Five nines are still below either amount, so the refusal comes with the sixth key and gives
    // exactly one message. The result of Type is not checked, since the refusal empties the box
    // and takes the focus away.
    d.Type(编辑框8, "999999");
    EXPECT_EQ(d.host().messages, std::vector<std::string>{kTooMuch});
    EXPECT_EQ(d.Text(编辑框8), "");
    EXPECT_EQ(d.Text(编辑框10), "");
    EXPECT_EQ(d.Text(编辑框9), "");
    EXPECT_EQ(d.form().Focus(), d.Index(按钮1));
    // A refusal clears the entry but does not lock the box or withdraw the loanable amount, so
    // another figure can be typed without pressing the button again.
    EXPECT_FALSE(d.form().IsDisabled(编辑框8));
    EXPECT_EQ(Background(d, 编辑框8), kWhite);
    EXPECT_EQ(d.Text(编辑框7), c.loanable);
  }
}

}  // namespace
