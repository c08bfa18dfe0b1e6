// Year built and the house maximum years, while typed and when the box is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loan/controls.h"
#include "tests/core/routine_steps.h"

namespace {

using namespace loan;
using namespace routine_steps;
using platform::kWhite;

// The trace starts after the click on 单选框5, so writes made by that click are not counted. Typing
// then rewrites 编辑框13 once per key: the prefixes 2, 20 and 200 give empty text, and only the full
// 2005 gives 15.
TEST(RoutineBuildYear, HouseYearsFollowEachKey) {
  Driver d;
  ASSERT_TRUE(d.Click(单选框5));
  StartTrace(d);
  ASSERT_TRUE(d.Type(编辑框5, "2005"));
  EXPECT_EQ(Writes(d, 编辑框13), (std::vector<std::string>{"", "", "", "15"}));
}

TEST(RoutineBuildYear, HouseYearsByYearBuilt) {
  for (const rule_cases::HouseYears& c : rule_cases::kHouseYears) {
    SCOPED_TRACE(testing::Message() << "built " << c.built << " in " << c.now);
    // The clock is set from the row, because the expected years depend on the current year as well
    // as the year built.
    Driver d(platform::DateTime{c.now, 6, 1, 12, 0, 0});
    EXPECT_TRUE(d.Click(单选框5));
    EXPECT_TRUE(d.Type(编辑框5, c.built));
    EXPECT_EQ(d.Text(编辑框13), c.years);
  }
}

TEST(RoutineBuildYear, LeavingTheBoxJudgesTheYear) {
  struct Case {
    const char* typed;
    const char* shown;       // what the box holds once typed
    const char* houseYears;  // while it stands in the box
    bool refused;
    // Leaving turns 0 into empty text and 0200 into 200, which runs the routine once; the refusal
    // then clears the box and runs it again, hence 2. Text that leaving does not rewrite runs it
    // only for the clearing, hence 1, and that holds for an empty box too, since writing the same
    // text still fires. An accepted year is not written at all, hence 0.
    int runsOnLeaving;  // of the year-built routine
    const char* kept;   // the box afterwards
    const char* houseAfter;
    const char* ratioAfter;
  };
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
    EXPECT_TRUE(d.Click(单选框5));
    // With the first item chosen in both lists, 2019 ends with the ratio 0.6, while accepted years
    // without house years, such as 1985, end without a ratio.
    EXPECT_TRUE(d.Choose(组合框4, 0));
    EXPECT_TRUE(d.Choose(组合框5, 0));
    EXPECT_TRUE(d.Type(编辑框5, c.typed));
    EXPECT_EQ(d.Text(编辑框5), c.shown);
    EXPECT_EQ(d.Text(编辑框13), c.houseYears);

    // Restarted after typing, so that the runs counted below belong to leaving the box alone.
    StartTrace(d);
    d.Leave();
    EXPECT_EQ(d.host().messages, c.refused ? std::vector<std::string>{kBadYear} : std::vector<std::string>{});
    EXPECT_EQ(Runs(d, "OnBuildYearChanged"), c.runsOnLeaving);
    EXPECT_EQ(d.Text(编辑框5), c.kept);
    EXPECT_EQ(d.Text(编辑框13), c.houseAfter);
    EXPECT_EQ(d.Text(编辑框11), c.ratioAfter);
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
  StartTrace(d);
  // Fill also leaves the box, which is why the refusal is expected here without a separate Leave.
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

}  // namespace
