// Loanable amounts by contribution base and by house price.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loan/controls.h"
#include "tests/core/routine_steps.h"

namespace {

using namespace loan;
using namespace routine_steps;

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
    if (c.coOwner != nullptr) {
      ASSERT_TRUE(d.Fill(编辑框2, c.coOwner));
    }
    SetPersonal(d, c.category, c.birth);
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

}  // namespace
