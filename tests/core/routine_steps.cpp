/*
 * Drives the loan window through Driver as a user would and reads back what its routines left. The
 * filling steps build on each other: the first example goes through the personal and ratio steps,
 * and a ratio of 0.5 through the second-hand step. The reading steps look at the host's trace, so
 * StartTrace must come before the actions they are to cover. Steps use EXPECT, so a failed one is
 * reported and the rest still run.
 */
#include "tests/core/routine_steps.h"

#include <gtest/gtest.h>

#include "loan/controls.h"
#include "platform/whole_number.h"
#include "tests/support/driver.h"

namespace routine_steps {

using namespace loan;
using platform::kGrey;

platform::Colour Background(Driver& d, std::string_view box) { return d.form().State(d.Index(box)).background; }

void StartTrace(Driver& d) {
  d.host().trace.clear();
  d.host().tracing = true;
}

std::vector<std::string> Writes(Driver& d, std::string_view box) {
  return testing_support::WritesTo(d.host().trace, box);
}

int Runs(Driver& d, std::string_view routine) { return testing_support::RunsOf(d.host().trace, routine); }

void SetPersonal(Driver& d, int category, std::string_view birth) {
  if (category != kNoCategory) {
    EXPECT_TRUE(d.Choose(组合框3, category));
  }
  EXPECT_TRUE(d.Fill(编辑框3, birth));
}

void SetSecondHand(Driver& d, int fundLoans, int bankLoans, std::string_view built) {
  EXPECT_TRUE(d.Click(单选框5));
  EXPECT_TRUE(d.Choose(组合框4, fundLoans));
  EXPECT_TRUE(d.Choose(组合框5, bankLoans));
  EXPECT_TRUE(d.Fill(编辑框5, built));
}

void SetRatio(Driver& d, Ratio ratio) {
  switch (ratio) {
    case Ratio::k08:
    case Ratio::k07:
    case Ratio::kNoLoan:
      EXPECT_TRUE(d.Click(单选框4));
      EXPECT_TRUE(d.Choose(组合框1, ratio == Ratio::k08 ? 0 : ratio == Ratio::k07 ? 1 : 2));
      EXPECT_TRUE(d.Choose(组合框2, 0));
      break;
    case Ratio::k05:
      // Built in 2005 the house is 10 years old in 2015, which gives 0.5 with one fund loan.
      SetSecondHand(d, 1, 0, "2005");
      break;
    case Ratio::kNone:
      EXPECT_TRUE(d.Click(单选框4));
      break;
  }
}

Ratio RatioOf(std::string_view text) {
  if (text == "0.8") return Ratio::k08;
  if (text == "0.7") return Ratio::k07;
  if (text == "0.5") return Ratio::k05;
  if (text == rule_cases::kNoLoan) return Ratio::kNoLoan;
  // Reports any other text as a failure, then still returns kNone so that the caller can go on.
  EXPECT_EQ(text, "") << "no way to this ratio";
  return Ratio::kNone;
}

bool TypingKeeps(Driver& d, std::string_view box, std::string_view text) {
  const std::u32string keys = testing_support::Decode(text);
  const int maxLength = d.form().Spec(d.Index(box)).maxLength;
  // Length is counted in decoded characters, not bytes; a maxLength of 0 means no limit.
  if (maxLength > 0 && static_cast<int>(keys.size()) > maxLength) return false;
  for (char32_t key : keys) {
    if (!platform::AcceptsTypedCharacter(key)) return false;
  }
  return platform::NormaliseWholeNumber(text) == text;
}

bool Enter(Driver& d, std::string_view box, std::string_view text) {
  if (TypingKeeps(d, box, text)) return d.Fill(box, text);
  // Clearing comes first so that the pasted text does not join what the box held.
  return d.Clear(box) && d.Paste(box, text);
}

void FillFirstExample(Driver& d) {
  EXPECT_TRUE(d.Fill(编辑框1, "5000"));
  SetPersonal(d, k男60, "1980");
  SetRatio(d, Ratio::k08);
  EXPECT_TRUE(d.Fill(编辑框6, "600000"));
}

void ExpectLocked(Driver& d) {
  EXPECT_EQ(d.Text(编辑框7), "");
  EXPECT_EQ(d.Text(编辑框8), "");
  EXPECT_TRUE(d.form().IsDisabled(编辑框8));
  EXPECT_EQ(Background(d, 编辑框8), kGrey);
  EXPECT_EQ(d.Text(编辑框9), "");
  EXPECT_EQ(d.Text(编辑框10), "");
}

}  // namespace routine_steps
