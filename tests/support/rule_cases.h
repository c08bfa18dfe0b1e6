// The rules' figures, worked out by hand, as plain rows. Each table is played
// twice: through the window's routines (as a user fills the boxes) and through
// the model's formulas, so the two can never be pinned to different figures.
// A list item of -1 means nothing chosen; a year "now" is the current year.
#pragma once

#include <iterator>
#include <string_view>
#include <vector>

namespace rule_cases {

// Retirement items of 组合框3 and the age each stands for.
inline constexpr int kNoItem = -1;
inline constexpr int k男60 = 0;      // 65
inline constexpr int k女55 = 1;      // 60
inline constexpr int k男特殊55 = 2;  // 55
inline constexpr int k女特殊50 = 3;  // 50

// 编辑框12 from the retirement item and the birth year.
struct PersonalYears {
  const char* what;
  int item;
  const char* birth;
  int now;
  const char* years;
};
inline constexpr PersonalYears kPersonalYears[] = {
    {"男60退休 counts 65, exactly 30", k男60, "1980", 2015, "30"},
    {"above 30 is capped", k男60, "1990", 2015, "30"},
    {"born after the current year", k男60, "2020", 2015, "30"},
    {"born long after the current year", k男60, "1980", 1900, "30"},
    {"男60退休 counts 65, not 60", k男60, "1970", 2015, "20"},
    {"女55退休 counts 60, not 55", k女55, "1970", 2015, "15"},
    {"at retirement age", k男特殊55, "1960", 2015, "0"},
    {"50 passes the category guard; past retirement", k女特殊50, "1951", 2015, "-14"},
    {"1951 is the smallest birth year that passes", k男60, "1951", 2015, "1"},
    {"1950 is not above 1950", k男60, "1950", 2015, ""},
    {"1950 fails whatever the category", k女特殊50, "1950", 2015, ""},
    {"a three-digit year", k男60, "198", 2015, ""},
    {"negative birth year", k男60, "-198", 2015, ""},
    {"no birth year", k男60, "", 2015, ""},
    {"no category chosen", kNoItem, "1980", 2015, ""},
};

// 编辑框13 of a second-hand house from the year built, while it stands in
// the box (before the box is left and the year judged).
struct HouseYears {
  const char* built;
  int now;
  const char* years;
};
inline constexpr HouseYears kHouseYears[] = {
    {"1990", 2015, "0"},  {"1989", 2015, ""},   {"2005", 2015, "15"}, {"2009", 2015, "19"}, {"2010", 2015, "20"},
    {"2013", 2015, "20"}, {"2025", 2015, "20"}, {"-199", 2015, ""},   {"", 2015, ""},       {"1990", 2026, "-11"},
};

// 编辑框11 of a new house, by earlier provident-fund loans (rows) and
// earlier bank loans (columns).
inline constexpr const char* kNewHouseRatios[3][4] = {
    {"0.8", "0.7", "0.6", "不能贷款"},
    {"0.7", "0.6", "不能贷款", "不能贷款"},
    {"不能贷款", "不能贷款", "不能贷款", "不能贷款"},
};
inline constexpr const char* kNoLoan = "不能贷款";

struct Ratio {
  const char* what;
  int fundLoans;
  int bankLoans;
  const char* built;  // second-hand only: typed, the box not left
  const char* ratio;
};
inline constexpr Ratio kNewHouseIncomplete[] = {
    {"no bank loan count", 0, kNoItem, "", ""},
};

// 编辑框11 of a second-hand house in 2015.
inline constexpr Ratio kSecondHandRatioExtremes[] = {
    {"age 5 is a tie and still newer", 0, 0, "2010", "0.6"},
    {"age 6", 0, 0, "2009", "0.5"},
    {"1990 passes the year test", 0, 0, "1990", "0.5"},
    {"1989 is too old", 0, 0, "1989", ""},
    {"negative year", 0, 0, "-5", ""},
    {"no year built", 0, 0, "", ""},
    {"built after the current year", 0, 0, "2019", "0.6"},
    {"built far ahead, while it stands in the box", 0, 0, "2025", "0.6"},
    {"one fund loan, age 10", 1, 0, "2005", "0.5"},
    {"one of each, newer", 1, 1, "2012", "0.6"},
    {"two bank loans, older", 0, 2, "2000", "0.5"},
    {"three bank loans", 0, 3, "1990", kNoLoan},
    {"three bank loans, newer", 0, 3, "2019", kNoLoan},
    {"one fund and two bank loans", 1, 2, "2005", kNoLoan},
    {"two fund loans", 2, 0, "2005", kNoLoan},
    {"too old even where no loan is possible", 2, 0, "1985", ""},
    {"no fund loan count", kNoItem, 0, "2005", ""},
};

// Every pair of loan counts at ages 6 and 5: refused where a new house is,
// else 0.5 for the older house and 0.6 for the newer.
inline std::vector<Ratio> SecondHandRatios() {
  std::vector<Ratio> rows(std::begin(kSecondHandRatioExtremes), std::end(kSecondHandRatioExtremes));
  for (int fund = 0; fund < 3; ++fund) {
    for (int bank = 0; bank < 4; ++bank) {
      const bool refused = std::string_view(kNewHouseRatios[fund][bank]) == kNoLoan;
      rows.push_back({"built 2009", fund, bank, "2009", refused ? kNoLoan : "0.5"});
      rows.push_back({"built 2010", fund, bank, "2010", refused ? kNoLoan : "0.6"});
    }
  }
  return rows;
}

// 编辑框16: the shorter of the personal (编辑框12) and the house (编辑框13)
// maximum years, the personal on a tie; none unless both are above 0.
struct LoanableYears {
  const char* what;
  int now;
  int item;
  const char* birth;
  const char* built;
  const char* personal;
  const char* house;
  const char* loanable;
};
inline constexpr LoanableYears kLoanableYears[] = {
    {"house years shorter", 2015, k男60, "1990", "2010", "30", "20", "20"},
    {"house years 15", 2015, k男60, "1990", "2005", "30", "15", "15"},
    {"personal years shorter", 2015, k女55, "1970", "2013", "15", "20", "15"},
    {"a tie", 2015, k男60, "1970", "2010", "20", "20", "20"},
    {"house years 0", 2015, k男60, "1990", "1990", "30", "0", ""},
    {"no house years", 2015, k男60, "1990", "1985", "30", "", ""},
    {"personal years 0", 2015, k男特殊55, "1960", "2010", "0", "20", ""},
    {"personal years negative", 2015, k女特殊50, "1951", "2010", "-14", "20", ""},
    {"no personal years", 2015, kNoItem, "1990", "2010", "", "20", ""},
    {"neither", 2015, kNoItem, "1990", "1985", "", "", ""},
    {"house years negative", 2026, k男60, "1990", "1990", "29", "-11", ""},
};

// 编辑框14 of a new house, the loanable years coming from the personal
// inputs. A co-owner base of nullptr is not typed: under joint ownership the
// box keeps the "0" the click wrote, otherwise it stays empty.
struct AmountByBase {
  const char* what;
  bool joint;
  const char* base;
  const char* coBase;
  int item;
  const char* birth;
  const char* years;
  const char* amount;
};
inline constexpr AmountByBase kAmountsByBase[] = {
    {"single, capped", false, "5000", nullptr, k男60, "1990", "30", "400000"},
    {"single, below the cap", false, "3000", nullptr, k男60, "1970", "20", "324000"},
    {"couple, capped higher", true, "6000", "4000", k女55, "1970", "15", "600000"},
    {"couple, 729000 capped", true, "3000", "1500", k男60, "1990", "30", "600000"},
    {"joint with the prefilled 0", true, "4000", nullptr, k男60, "1990", "30", "400000"},
    {"a co-owner base of 1 lifts the cap", true, "1000", "1", k男60, "1951", "1", "5000"},
    {"just below the cap", false, "2469", nullptr, k男60, "1990", "30", "399000"},
    {"just above the cap", false, "2470", nullptr, k男60, "1990", "30", "400000"},
    {"no loanable years", false, "5000", nullptr, kNoItem, "1990", "", "0"},
    {"negative base", false, "-5000", nullptr, k男60, "1990", "30", "-810000"},
    {"small negative base rounds away from 0", false, "-1", nullptr, k男60, "1990", "30", "-1000"},
    {"negative co-owner base keeps the lower cap", true, "4000", "-1", k男60, "1970", "20", "400000"},
    {"nothing entered", false, "", nullptr, kNoItem, "1990", "", "0"},
    {"an infinite base times no years", false, "1e999", nullptr, kNoItem, "1990", "", "0"},
};

// 编辑框15 from the house price and the loan ratio.
struct AmountByPrice {
  const char* price;
  const char* ratio;
  const char* amount;
};
inline constexpr AmountByPrice kAmountsByPrice[] = {
    {"600000", "0.8", "480000"},  {"555555", "0.7", "388000"},   {"90000", "0.7", "63000"},  // a plain floor would give
                                                                                             // 62000
    {"1000000", "0.5", "500000"}, {"9999999", "0.8", "7999000"}, {"1249", "0.8", "0"},      {"1250", "0.8", "1000"},
    {"600000", kNoLoan, "0"},     {"600000", "", "0"},           {"", "0.8", "0"},          {"-1", "0.8", "-1000"},
    {"1e300", "0.8", "0"},  // beyond 64 bits
};

}  // namespace rule_cases
