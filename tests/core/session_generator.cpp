/*
 * Chooses the next user action from a seeded random stream and the state the model is in. Next
 * hands out one queued action at a time; when the queue is empty, either Directed, which looks for
 * the first gap in the form, or Anything, which rolls among all kinds of action, puts one or more
 * into it. Each action has to be run on the model before the next call, since the choice reads the
 * model. All draws share one stream, so an added, dropped or moved draw changes what a seed
 * produces from there on.
 */
#include "tests/core/session_generator.h"

#include <algorithm>
#include <string_view>

#include "platform/conversions.h"

namespace random_sessions {

using testing_support::ItemCount;
using testing_support::kCtlCount;
using Kind = Action::Kind;

namespace {

using Texts = std::array<std::string_view, 16>;

// Plausible entries and their neighbours at every boundary of the rules.
constexpr Texts kBases{"5000", "3000",  "6000",  "2000", "2469", "2470", "1000", "4000",
                       "1",    "99999", "-5000", "-1",   "0",    "12",   "1500", "3333"};
// Texts has sixteen places. A table with fewer entries would still compile and leave empty texts
// at its end for Pick to hand out.
constexpr Texts kCoBases{"4000", "2000", "1500", "1", "0", "-1", "5000", "-9999",
                         "3000", "10",   "600",  "2", "7", "99", "4500", "00"};
constexpr Texts kBirthYears{"1980", "1970", "1990", "1950", "1951", "1960", "1975", "2020",
                            "1999", "1985", "1965", "2015", "1952", "1949", "3000", "-1"};
constexpr Texts kBuildYears{"2005", "2010", "2009", "1990", "1989", "1985", "1981",  "1980",
                            "2019", "2020", "2025", "2013", "0",    "-199", "02005", "1"};
constexpr Texts kPrices{"600000", "1000000", "400000", "555555", "90000",   "9999999", "1249",    "1250",
                        "-1",     "300000",  "375000", "500000", "-600000", "0",       "2000000", "337500"};
constexpr std::array<std::string_view, 24> kAwkward{
    "1e300", "１２３", "-", "0x10", "99999999", "  42",     "-5e3", "1d3", "inf", "nan",      "３",  "－",
    "1e999", "-0",     "0", "1.5",  "5e-1",     "２００５", "+7",   "",    " ",   "５０００", "2e3", "－５"};
constexpr std::array<std::string_view, 12> kJunkKeys{"a", " ", ".", "e", "１", "－", "\b", "+", "x1", "-", "0", "\b\b"};
// Repeated years act as weights: Now draws an index evenly, so 2015 comes up 5 times in 16 and
// 2026 twice.
constexpr std::array<int, 16> kYears{2015, 2015, 2015, 2015, 2015, 2026, 2026, 2020,
                                     2019, 1990, 1960, 1900, 2100, 9999, 1,    -5};

constexpr std::array<Ctl, 7> kInputs{Ctl::编辑框1, Ctl::编辑框2, Ctl::编辑框3, Ctl::编辑框5,
                                     Ctl::编辑框6, Ctl::编辑框8, Ctl::编辑框17};
constexpr std::array<Ctl, 5> kCombos{Ctl::组合框1, Ctl::组合框2, Ctl::组合框3, Ctl::组合框4, Ctl::组合框5};
constexpr std::array<Ctl, 5> kRadios{Ctl::单选框1, Ctl::单选框2, Ctl::单选框3, Ctl::单选框4, Ctl::单选框5};

// The braces fill Action by position, so this depends on the order of its fields.
Action Make(Kind kind, Ctl control = Ctl::None, std::string text = {}, int number = 0) {
  return Action{kind, control, std::move(text), number};
}

}  // namespace

// The kind and the length are drawn once and hold for the whole session: 65 in 100 are directed,
// and the length runs from 20 to 40, both included.
Generator::Generator(std::uint64_t seed) : random_(seed) {
  directed_ = random_.Percent(65);
  length_ = random_.Between(20, 40);
}

// Takes a draw from the shared stream, so calling it earlier, later or twice changes the actions
// that follow.
platform::DateTime Generator::Now() { return {kYears[random_.Below(static_cast<int>(kYears.size()))], 6, 1, 12, 0, 0}; }

// Even a directed session wanders in 30 of 100 refills. The model is consulted only at a refill,
// so actions queued together were all planned on the state before the first of them ran. Both
// routes push at least one action, which front() relies on.
Action Generator::Next(const Oracle& o) {
  if (pending_.empty()) {
    if (directed_ && random_.Percent(70)) {
      Directed(o);
    } else {
      Anything(o);
    }
  }
  Action next = std::move(pending_.front());
  pending_.pop_front();
  return next;
}

void Generator::Push(Action a) { pending_.push_back(std::move(a)); }

// Fills a box the way a user does: often from empty, sometimes leaving it.
void Generator::Fill(const Oracle& o, Ctl box, std::string value) {
  if (!o.Text(box).empty() && random_.Percent(70)) Push(Make(Kind::Clear, box));
  Push(Make(Kind::Type, box, std::move(value)));
  // Rolls 0 to 2 leave the box and 3 tabs onward; in the other six of ten the session goes on
  // without a step that leaves it.
  const int after = random_.Below(10);
  if (after < 3) Push(Make(Kind::Leave));
  if (after == 3) Push(Make(Kind::Tab, Ctl::None, {}, 1));
}

std::string Generator::Plausible(const Oracle& o, Ctl box) {
  // Drawn for every box, even those whose case makes no use of it, so moving it into the cases
  // would shift the later choices of a seed.
  const bool random = random_.Percent(12);
  switch (box) {
    case Ctl::编辑框1:
      return random ? random_.Digits(random_.Between(1, 5)) : std::string(random_.Pick(kBases));
    case Ctl::编辑框2:
      return random ? random_.Digits(random_.Between(1, 5)) : std::string(random_.Pick(kCoBases));
    case Ctl::编辑框3: {
      // With 2015 in 编辑框4 the years run from 1945 (a draw of 70) to 2020 (a draw of -5).
      if (random_.Percent(20)) {
        // A birth year near the current one, so that ages run out or go negative.
        return std::to_string(static_cast<int>(platform::ToNumber(o.Text(Ctl::编辑框4))) - random_.Between(-5, 70));
      }
      return random ? random_.Digits(4) : std::string(random_.Pick(kBirthYears));
    }
    case Ctl::编辑框5: {
      // Here 2015 gives 1979 to 2021, so a few build years lie in the future.
      if (random_.Percent(15)) {
        return std::to_string(static_cast<int>(platform::ToNumber(o.Text(Ctl::编辑框4))) - random_.Between(-6, 36));
      }
      return random ? random_.Digits(4) : std::string(random_.Pick(kBuildYears));
    }
    case Ctl::编辑框6:
      return random ? random_.Digits(random_.Between(1, 7)) : std::string(random_.Pick(kPrices));
    case Ctl::编辑框8:
      return DesiredAmount(o);
    case Ctl::编辑框17:
      return "x";
    default:
      // The boxes in kInputs all have a case above; this serves the other controls that AnyControl
      // can pick.
      return random_.Digits(2);
  }
}

// Around the loanable amount, so that both the refusal and the acceptance
// of the boundary come up.
std::string Generator::DesiredAmount(const Oracle& o) {
  const long loanable = static_cast<long>(platform::ToNumber(o.Text(Ctl::编辑框7)));
  // The floor of 1 gives the cases below a usable range when there is no positive amount: case 6
  // then yields 1, and cases 4 and 5 yield 0.
  const long top = std::max(loanable, 1L);
  switch (random_.Below(12)) {
    case 0:
    case 1:
      return std::to_string(top);
    case 2:
    case 3:
      return std::to_string(top + 1);
    case 4:
      return std::to_string(top - 1);
    case 5:
      return std::to_string(top / 2);
    case 6:
      return std::to_string(1 + random_.Below(static_cast<int>(top)));
    case 7:
      // Any amount above the loanable one up to 999999: for 400000 the draw is 0 to 599998, which
      // gives 400001 to 999999. From 999999 up the range shrinks to one value, top + 1.
      return std::to_string(top + 1 + random_.Below(static_cast<int>(std::max(1L, 999999 - top))));
    case 8:
      return "999999";
    case 9:
      return std::string(random_.Pick(std::array<std::string_view, 5>{"0", "-5", "-", "00", "1"}));
    case 10:
      return std::string("0").append(std::to_string(top + random_.Below(3)));  // leading zero, cut at six keys
    default:
      return random_.Digits(random_.Between(1, 6));
  }
}

// Entries that lead to a loan, for the directed sessions.
std::string Generator::Good(Ctl box) {
  static constexpr std::array<std::string_view, 8> kGoodBases{"5000", "3000", "6000", "2000",
                                                              "2469", "2470", "1000", "4000"};
  static constexpr std::array<std::string_view, 6> kGoodBirths{"1980", "1970", "1975", "1990", "1985", "1965"};
  static constexpr std::array<std::string_view, 6> kGoodBuilt{"2005", "2010", "2009", "2013", "2019", "1995"};
  static constexpr std::array<std::string_view, 8> kGoodPrices{"600000", "1000000", "400000", "555555",
                                                               "90000",  "300000",  "375000", "337500"};
  switch (box) {
    case Ctl::编辑框1:
      return std::string(random_.Pick(kGoodBases));
    case Ctl::编辑框3:
      return std::string(random_.Pick(kGoodBirths));
    case Ctl::编辑框5:
      return std::string(random_.Pick(kGoodBuilt));
    case Ctl::编辑框6:
      return std::string(random_.Pick(kGoodPrices));
    default:
      return "1";
  }
}

std::string Generator::Entry(const Oracle& o, Ctl box) { return random_.Percent(75) ? Good(box) : Plausible(o, box); }
// Favours the first item, which the even draw can hit as well: in a list of four it comes up in 60
// + 40 / 4 = 70 of 100 cases.
int Generator::Count(Ctl combo) { return random_.Percent(60) ? 0 : random_.Below(ItemCount(combo)); }

// The next step of a plausible filling of the form, then presses and amounts.
void Generator::Directed(const Oracle& o) {
  // The tests run in the order of filling, and the first gap found decides the step, so one call
  // mends one gap and the next call looks again from the top. Lists 1 and 2 matter only with 单选框4
  // checked, 编辑框5 and lists 4 and 5 only with 单选框5.
  const bool newHouse = o.Checked(Ctl::单选框4);
  const bool secondHand = o.Checked(Ctl::单选框5);
  if (o.Text(Ctl::编辑框1).empty()) return Fill(o, Ctl::编辑框1, Entry(o, Ctl::编辑框1));
  if (o.Text(Ctl::编辑框3).empty()) return Fill(o, Ctl::编辑框3, Entry(o, Ctl::编辑框3));
  if (o.Selection(Ctl::组合框3) < 0) return Push(Make(Kind::Choose, Ctl::组合框3, {}, random_.Below(4)));
  if (!newHouse && !secondHand) return Push(Make(Kind::Click, random_.Percent(50) ? Ctl::单选框4 : Ctl::单选框5));
  if (newHouse && o.Selection(Ctl::组合框1) < 0) return Push(Make(Kind::Choose, Ctl::组合框1, {}, Count(Ctl::组合框1)));
  if (newHouse && o.Selection(Ctl::组合框2) < 0) return Push(Make(Kind::Choose, Ctl::组合框2, {}, Count(Ctl::组合框2)));
  if (secondHand && o.Text(Ctl::编辑框5).empty()) return Fill(o, Ctl::编辑框5, Entry(o, Ctl::编辑框5));
  if (secondHand && o.Selection(Ctl::组合框4) < 0)
    return Push(Make(Kind::Choose, Ctl::组合框4, {}, Count(Ctl::组合框4)));
  if (secondHand && o.Selection(Ctl::组合框5) < 0)
    return Push(Make(Kind::Choose, Ctl::组合框5, {}, Count(Ctl::组合框5)));
  if (o.Text(Ctl::编辑框6).empty()) return Fill(o, Ctl::编辑框6, Entry(o, Ctl::编辑框6));
  // Pressed() stands for a press with no input change since, so after a mending step below that
  // changes an input the next call comes back here and presses again.
  if (!o.Pressed()) return Push(Make(Kind::Click, Ctl::按钮1));
  if (o.DesiredAmountOpen()) return Fill(o, Ctl::编辑框8, DesiredAmount(o));
  // Pressed without a loan: mend one entry and press again.
  switch (random_.Below(5)) {
    case 0:
      return Fill(o, Ctl::编辑框1, Good(Ctl::编辑框1));
    case 1:
      return Fill(o, Ctl::编辑框3, Good(Ctl::编辑框3));
    case 2:
      return Push(Make(Kind::Choose, Ctl::组合框3, {}, 0));
    case 3:
      if (secondHand) {
        Fill(o, Ctl::编辑框5, Good(Ctl::编辑框5));
        return Push(Make(Kind::Choose, Ctl::组合框4, {}, 0));
      }
      return Push(Make(Kind::Choose, newHouse ? Ctl::组合框2 : Ctl::组合框3, {}, 0));
    default:
      // Both lists of the chosen kind of house go back to their first item, queued together so
      // that no other step comes between them.
      Push(Make(Kind::Choose, secondHand ? Ctl::组合框4 : Ctl::组合框1, {}, 0));
      return Push(Make(Kind::Choose, secondHand ? Ctl::组合框5 : Ctl::组合框2, {}, 0));
  }
}

// Relies on the values 0 to kCtlCount - 1 of Ctl being the controls, without gaps.
Ctl Generator::AnyControl() { return static_cast<Ctl>(random_.Below(kCtlCount)); }

void Generator::Anything(const Oracle& o) {
  if (o.DesiredAmountOpen() && random_.Percent(25)) return Fill(o, Ctl::编辑框8, DesiredAmount(o));
  // The limits below are cumulative, so a branch's share is the distance to the limit before it:
  // 59 - 45 gives list choices 14 in 100. Raising one limit alone takes its share from the next
  // branch.
  const int roll = random_.Below(100);
  if (roll < 22) {
    // Now and then the target is any control at all, even one that takes no typing, since the
    // player also compares whether window and model let the user do it.
    const Ctl box = random_.Percent(4) ? AnyControl() : random_.Pick(kInputs);
    return Fill(o, box, Plausible(o, box));
  }
  if (roll < 28) {
    std::string keys;
    for (int i = random_.Between(1, 4); i > 0; --i) keys += random_.Pick(kJunkKeys);
    return Push(Make(Kind::Type, random_.Pick(kInputs), keys));
  }
  if (roll < 36) return Push(Make(Kind::Paste, random_.Pick(kInputs), std::string(random_.Pick(kAwkward))));
  if (roll < 41) {
    return Push(Make(Kind::Backspace, random_.Pick(kInputs), {}, random_.Percent(20) ? 7 : random_.Between(1, 3)));
  }
  if (roll < 45) return Push(Make(Kind::Clear, random_.Pick(kInputs)));
  if (roll < 59) {
    const Ctl combo = random_.Pick(kCombos);
    // The item already chosen comes up often, since choosing it again recomputes.
    const int item =
        o.Selection(combo) >= 0 && random_.Percent(30) ? o.Selection(combo) : random_.Below(ItemCount(combo));
    return Push(Make(Kind::Choose, combo, {}, item));
  }
  if (roll < 70) {
    Ctl radio = random_.Pick(kRadios);
    // When one of these two is checked, this clicks the button that is already on; with neither
    // checked it falls to 单选框4.
    if (random_.Percent(25)) radio = o.Checked(Ctl::单选框5) ? Ctl::单选框5 : Ctl::单选框4;
    return Push(Make(Kind::Click, radio));
  }
  if (roll < 79) return Push(Make(Kind::Click, Ctl::按钮1));
  if (roll < 84) return Push(Make(Kind::Arrow, random_.Pick(kRadios), {}, random_.Percent(50) ? 1 : -1));
  if (roll < 89) return Push(Make(Kind::Tab, Ctl::None, {}, random_.Percent(75) ? 1 : -1));
  if (roll < 95) return Push(Make(Kind::Focus, AnyControl()));
  Push(Make(Kind::Leave));
}

}  // namespace random_sessions
