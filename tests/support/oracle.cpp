/*
 * Predicts what the form shows after a run of user actions, without running the form. An action
 * first moves the focus, which can tidy or judge the box being left, show a message and send the
 * focus elsewhere; the action goes on only if the focus arrives. A change to a figure the loan
 * rests on drops the last press and empties 编辑框8. Derived boxes are not stored: Text works them
 * out on each call, asking itself for the boxes they rest on and handing the texts to the formulas
 * in model. The flags beside the inputs say which results must read as empty for now.
 */
#include "tests/support/oracle.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/conversions.h"
#include "platform/whole_number.h"
#include "tests/support/driver.h"

namespace testing_support {

using platform::IsAbove;
using platform::IsBelow;
using platform::ToNumber;

namespace {

// Intermediates of a formula carry the 64-bit significand; a value is
// rounded to double where the rule stores it.
using Wide = long double;
double Store(Wide value) { return static_cast<double>(value); }

// Indexed by the value of Ctl, so the names must stand in the order of the enumerators. A missing
// name would still compile and leave an empty entry at the end.
constexpr std::array<std::string_view, kCtlCount> kNames{
    "编辑框1",  "编辑框2",  "编辑框3",  "编辑框4",  "编辑框5",  "编辑框6",  "编辑框7",
    "编辑框8",  "编辑框9",  "编辑框10", "编辑框11", "编辑框12", "编辑框13", "编辑框14",
    "编辑框15", "编辑框16", "编辑框17", "组合框1",  "组合框2",  "组合框3",  "组合框4",
    "组合框5",  "单选框1",  "单选框2",  "单选框3",  "单选框4",  "单选框5",  "按钮1",
};

constexpr std::string_view kHelpText =
    "缴存基数获取方法：\r\n\r\n拨打电话：96688\r\n\r\n一号键\r\n\r\n身份证号码\r\n\r\n密码：583174";

int Index(Ctl control) { return static_cast<int>(control); }

// Relies on the declaration order of Ctl: an enumerator inserted inside a range joins every test
// made over that range.
bool Between(Ctl control, Ctl first, Ctl last) {
  return Index(control) >= Index(first) && Index(control) <= Index(last);
}

bool IsWholeNumberBox(Ctl box) { return Between(box, Ctl::编辑框1, Ctl::编辑框6) || box == Ctl::编辑框8; }

// Limits count characters, not bytes, and apply to typing and pasting alike.
int MaxLength(Ctl box) {
  switch (box) {
    case Ctl::编辑框1:
    case Ctl::编辑框2:
      return 5;
    case Ctl::编辑框3:
    case Ctl::编辑框4:
    case Ctl::编辑框5:
      return 4;
    case Ctl::编辑框6:
      return 7;
    case Ctl::编辑框8:
      return 6;
    default:
      return 32767;  // where the edit control stops a box without a limit of its own
  }
}

int ComboSlot(Ctl combo) { return Index(combo) - Index(Ctl::组合框1); }

// The whole-number boxes let through digits, '-' and the control keys.
bool PassesFilter(char32_t key) { return (key >= U'0' && key <= U'9') || key == U'-' || key < 0x20; }

// ---- UTF-8, one code point at a time, as the boxes count characters ----

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

int CodePoints(std::string_view text) {
  int count = 0;
  for (char byte : text) count += IsContinuation(byte) ? 0 : 1;
  return count;
}

// Drops the trailing continuation bytes and then the lead byte, so "5元" becomes "5" in one step
// although 元 takes three bytes.
void PopCodePoint(std::string& text) {
  while (!text.empty() && IsContinuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

// Cuts at the lead byte of the first character beyond the count: "元元元" kept to 2 stops at byte 6.
// A shorter text runs to its end and stays whole.
void KeepCodePoints(std::string& text, int count) {
  std::size_t at = 0;
  for (int seen = 0; at < text.size(); ++at) {
    if (!IsContinuation(text[at]) && seen++ == count) break;
  }
  text.resize(at);
}

void AppendCodePoint(std::string& text, char32_t c) { text += Encode(std::u32string_view(&c, 1)); }

// Rounded down to whole thousands; the lift of FloorToInteger keeps
// 90000 × 0.7 at 63000.
std::string WholeThousands(double amount) {
  const double thousands = Store(Wide{amount} / 1000);
  // The floor goes downwards for negative amounts too: -0.8 gives -0.0008 thousands, then -1, and
  // the text "-1000". 555555 × 0.7 gives 388.8885 and the text "388000".
  const std::int32_t whole = platform::FloorToInteger(thousands);
  return platform::ToText(Store(Wide{static_cast<double>(whole)} * 1000));
}

// Earlier provident-fund loans (rows) by earlier bank loans (columns); an
// empty cell lends nothing.
constexpr std::string_view kNewHouseRatios[3][4] = {
    {"0.8", "0.7", "0.6", ""},
    {"0.7", "0.6", "", ""},
    {"", "", "", ""},
};

}  // namespace

std::string_view NameOf(Ctl control) {
  // None equals the size of the table, so it has to be caught before the lookup.
  return control == Ctl::None ? std::string_view("(none)") : kNames[Index(control)];
}

bool IsEditBox(Ctl control) { return Between(control, Ctl::编辑框1, Ctl::编辑框17); }
bool IsComboBox(Ctl control) { return Between(control, Ctl::组合框1, Ctl::组合框5); }
bool IsRadioBox(Ctl control) { return Between(control, Ctl::单选框1, Ctl::单选框5); }
bool IsDerivedBox(Ctl control) { return Between(control, Ctl::编辑框9, Ctl::编辑框16) || control == Ctl::编辑框7; }

int ItemCount(Ctl combo) {
  switch (combo) {
    case Ctl::组合框1:
    case Ctl::组合框4:
      return 3;
    case Ctl::组合框2:
    case Ctl::组合框3:
    case Ctl::组合框5:
      return 4;
    default:
      return 0;
  }
}

// ---------------------------------------------------------------------------
namespace model {

// Retirement age less the current year plus the birth year, capped at 30 but with no floor: item
// 0, born 1970, in 2015 gives 65 - 2015 + 1970 = 20, while item 3, born 1951, gives -14.
std::string PersonalMaxYears(int retirementItem, std::string_view birth, std::string_view now) {
  // The stored values of the retirement items, not the ages in the captions.
  constexpr double kRetirement[4] = {65, 60, 55, 50};
  // An item outside the list becomes -1, which the next test turns into an empty result.
  const double retirement = retirementItem >= 0 && retirementItem < 4 ? kRetirement[retirementItem] : -1;
  if (IsBelow(retirement, 50)) return "";
  const double born = ToNumber(birth);
  if (!IsAbove(born, 1950)) return "";
  // Each step is stored as a double of its own; folding both into one expression would drop a
  // rounding.
  const double beforeBirth = Store(Wide{retirement} - ToNumber(now));
  const double left = Store(Wide{beforeBirth} + born);
  return IsAbove(left, 30) ? "30" : platform::ToText(left);
}

// Years left out of 25, at most 20: built 2009 in 2015 gives 25 - 2015 + 2009 = 19, and built 2010
// reaches the cap. The result goes negative once a house is older than 25 years.
std::string HouseMaxYears(std::string_view built, std::string_view now) {
  const double year = ToNumber(built);
  if (IsBelow(year, 1990)) return "";
  const double lifeNow = Store(Wide{25} - ToNumber(now));
  const double left = Store(Wide{lifeNow} + year);
  return IsBelow(left, 20) ? platform::ToText(left) : "20";
}

std::string NewHouseRatio(int fundLoans, int bankLoans) {
  // Only the lower bound is tested. Callers must keep the positions below 3 and 4; Choose does so
  // by clamping to ItemCount.
  if (fundLoans < 0 || bankLoans < 0) return "";
  const std::string_view rate = kNewHouseRatios[fundLoans][bankLoans];
  return std::string(rate.empty() ? kNoLoanText : rate);
}

std::string SecondHandRatio(int fundLoans, int bankLoans, std::string_view built, std::string_view now) {
  if (fundLoans < 0 || bankLoans < 0) return "";
  const double year = ToNumber(built);
  // The year is judged before the table, so a house built in 1985 gives an empty ratio even for
  // loan counts that would be refused.
  if (IsBelow(year, 1990)) return "";
  if (kNewHouseRatios[fundLoans][bankLoans].empty()) return std::string(kNoLoanText);
  const double age = Store(Wide{ToNumber(now)} - year);
  // An age of exactly 5 still counts as newer: built 2010 in 2015 gives "0.6", built 2009 gives
  // "0.5".
  return IsAbove(age, 5) ? "0.5" : "0.6";
}

// Returns one of the two texts unchanged, the personal one on a tie. A side that is empty, zero or
// negative leaves no loanable years at all.
std::string LoanableYears(std::string_view personal, std::string_view house) {
  const double p = ToNumber(personal);
  const double h = ToNumber(house);
  if (!IsAbove(p, 0) || !IsAbove(h, 0)) return "";
  return std::string(IsAbove(p, h) ? house : personal);
}

std::string AmountByBase(std::string_view base, std::string_view coBase, std::string_view years) {
  const double co = ToNumber(coBase);
  // Only a co-owner base above 0 lifts the cap; "0" or a negative base keeps 400000.
  const int cap = IsAbove(co, 0) ? 600000 : 400000;
  const double bases = Store(Wide{ToNumber(base)} + co);
  const double product = Store(Wide{bases} * ToNumber(years) * 5.4);
  // The cap is compared with the unrounded product. 2469 × 30 × 5.4 = 399978 stays below it and
  // becomes "399000", while 2470 gives 400140 and is capped.
  return IsAbove(product, cap) ? std::to_string(cap) : WholeThousands(product);
}

std::string AmountByPrice(std::string_view price, std::string_view ratio) {
  return WholeThousands(Store(Wide{ToNumber(price)} * ToNumber(ratio)));
}

std::string LoanableAmount(std::string_view ratio, std::string_view byBase, std::string_view byPrice) {
  // The refusal is tested first and passed on without 元. Otherwise the smaller amount is taken,
  // the one by base on a tie.
  if (ratio == kNoLoanText) return std::string(kNoLoanText);
  return std::string(IsAbove(ToNumber(byBase), ToNumber(byPrice)) ? byPrice : byBase) + "元";
}

std::string MaxYears(std::string_view desired, std::string_view loanableYears) {
  return IsAbove(ToNumber(desired), 0) ? std::string(loanableYears) + "年" : "";
}

// Whole years needed to reach the desired amount, always one more than the floor: 100000 on a base
// of 5000 gives 3.7 and so "4年", and an exact 10 from 54000 on a base of 1000 still becomes "11年".
std::string MinYears(std::string_view desired, std::string_view base, std::string_view coBase) {
  const double amount = ToNumber(desired);
  if (!IsAbove(amount, 0)) return "";
  const double bases = Store(Wide{ToNumber(base)} + ToNumber(coBase));
  const double years = Store(Wide{amount} / bases / 5.4);
  const double least = Store(Wide{static_cast<double>(platform::FloorToInteger(years))} + 1.0);
  return platform::ToText(least) + "年";
}

// The text carries 元 or is the refusal, so this rests on ToNumber reading the figure in front of 元
// and giving nothing above 0 for the refusal.
bool OpensDesiredAmount(std::string_view loanable) { return IsAbove(ToNumber(loanable), 0); }

}  // namespace model

// ---------------------------------------------------------------------------

Oracle::Oracle(platform::DateTime now) {
  text_[Index(Ctl::编辑框4)] = std::to_string(now.year);
  text_[Index(Ctl::编辑框17)] = std::string(kHelpText);
  // Set directly, so that start-up runs no leave processing. 编辑框2 also stays empty, as no radio
  // box has been clicked yet.
  focus_ = Ctl::单选框2;
}

// The calls to itself form no loop: 编辑框7 rests on 11, 14 and 15, 编辑框14 on 16, and 编辑框16 on 12 and
// 13. A new dependency must keep it so.
std::string Oracle::Text(Ctl c) const {
  const auto in = [this](Ctl box) -> const std::string& { return text_[Index(box)]; };
  switch (c) {
    case Ctl::编辑框12:
      return model::PersonalMaxYears(selection_[ComboSlot(Ctl::组合框3)], in(Ctl::编辑框3), in(Ctl::编辑框4));
    case Ctl::编辑框13:
      // A new house sets no limit of its own. Repeating the personal years makes the comparison in
      // 编辑框16 a tie, so they pass through unchanged.
      if (house_ == House::New) return Text(Ctl::编辑框12);
      if (house_ == House::SecondHand && !houseYearsStale_) {
        return model::HouseMaxYears(in(Ctl::编辑框5), in(Ctl::编辑框4));
      }
      return "";
    case Ctl::编辑框11:
      if (ratioStale_ || house_ == House::None) return "";
      if (house_ == House::New) {
        return model::NewHouseRatio(selection_[ComboSlot(Ctl::组合框1)], selection_[ComboSlot(Ctl::组合框2)]);
      }
      return model::SecondHandRatio(selection_[ComboSlot(Ctl::组合框4)], selection_[ComboSlot(Ctl::组合框5)],
                                    in(Ctl::编辑框5), in(Ctl::编辑框4));
    case Ctl::编辑框16:
      return model::LoanableYears(Text(Ctl::编辑框12), Text(Ctl::编辑框13));
    case Ctl::编辑框14:
      return model::AmountByBase(in(Ctl::编辑框1), in(Ctl::编辑框2), Text(Ctl::编辑框16));
    case Ctl::编辑框15:
      return priceWritten_ ? model::AmountByPrice(in(Ctl::编辑框6), Text(Ctl::编辑框11)) : "";
    case Ctl::编辑框7:
      return pressed_ ? model::LoanableAmount(Text(Ctl::编辑框11), Text(Ctl::编辑框14), Text(Ctl::编辑框15)) : "";
    case Ctl::编辑框10:
      return model::MaxYears(in(Ctl::编辑框8), Text(Ctl::编辑框16));
    case Ctl::编辑框9:
      return model::MinYears(in(Ctl::编辑框8), in(Ctl::编辑框1), in(Ctl::编辑框2));
    default:
      return c == Ctl::None ? "" : in(c);
  }
}

bool Oracle::DesiredAmountOpen() const { return pressed_ && model::OpensDesiredAmount(Text(Ctl::编辑框7)); }

// Each enabled state follows the checked radio box, because every check of a
// radio box runs its routine, and nothing else enables or disables.
bool Oracle::Disabled(Ctl c) const {
  switch (c) {
    case Ctl::编辑框2:
      return ownership_ != Ctl::单选框1;
    case Ctl::编辑框4:
      return true;
    case Ctl::编辑框5:
    case Ctl::组合框4:
    case Ctl::组合框5:
      return house_ != House::SecondHand;
    case Ctl::组合框1:
    case Ctl::组合框2:
      return house_ != House::New;
    case Ctl::编辑框8:
      return !DesiredAmountOpen();
    default:
      return IsDerivedBox(c) || c == Ctl::None;
  }
}

platform::Colour Oracle::Background(Ctl c) const { return Disabled(c) ? platform::kGrey : platform::kWhite; }

int Oracle::Selection(Ctl combo) const { return IsComboBox(combo) ? selection_[ComboSlot(combo)] : -1; }

bool Oracle::Checked(Ctl radio) const {
  if (radio == Ctl::单选框4) return house_ == House::New;
  if (radio == Ctl::单选框5) return house_ == House::SecondHand;
  return radio == ownership_;
}

// ---- focus ----

bool Oracle::TakesFocus(Ctl c) const {
  const bool tabStop = IsComboBox(c) || IsRadioBox(c) || c == Ctl::按钮1 || IsWholeNumberBox(c) || c == Ctl::编辑框17;
  return tabStop && !Disabled(c);
}

// Every control that can take the focus, in tab order.
constexpr Ctl kTabOrder[] = {
    Ctl::单选框2, Ctl::编辑框17, Ctl::单选框1, Ctl::单选框3, Ctl::编辑框1, Ctl::编辑框3, Ctl::编辑框4,
    Ctl::组合框3, Ctl::编辑框2,  Ctl::编辑框8, Ctl::单选框4, Ctl::组合框1, Ctl::组合框2, Ctl::单选框5,
    Ctl::组合框4, Ctl::组合框5,  Ctl::编辑框5, Ctl::编辑框6, Ctl::按钮1,
};

std::vector<Ctl> Oracle::TabCycle() const {
  std::vector<Ctl> cycle;
  for (Ctl c : kTabOrder) {
    if (TakesFocus(c)) cycle.push_back(c);
  }
  return cycle;
}

// Leaving a box can itself move the focus, and that move wins over the target. Going from 编辑框5
// holding "1970" to 编辑框6 ends on 单选框2.
void Oracle::MoveFocus(Ctl target) {
  if (target == focus_) return;
  const Ctl left = focus_;
  // Nobody holds the focus while the box that lost it is processed.
  focus_ = Ctl::None;
  if (IsEditBox(left)) LeaveBox(left);
  if (focus_ == Ctl::None) focus_ = target;
}

void Oracle::LeaveBox(Ctl box) {
  if (IsWholeNumberBox(box)) {
    std::string normal = platform::NormaliseWholeNumber(text_[Index(box)]);
    // Written only when the text differs, because a write counts as a change of input and would
    // withdraw the loanable amount.
    if (normal != text_[Index(box)]) Write(box, std::move(normal));
  }
  // Comes after the tidying, so that the year is judged on the text the box finally holds.
  if (box == Ctl::编辑框5) BuildYearLeft();
}

// The box takes the focus while it is open: the control that had it is left
// first and gets it back afterwards, unless leaving it moved the focus.
void Oracle::ShowMessage(std::string_view text) {
  const Ctl had = focus_;
  MoveFocus(Ctl::None);
  // Recorded after the focus has left, so a message set off by that leaving stands before this
  // one.
  messages_.emplace_back(text);
  if (focus_ == Ctl::None && had != Ctl::None) focus_ = had;
}

// ---- contents ----

void Oracle::Write(Ctl box, std::string text) {
  text_[Index(box)] = std::move(text);
  Written(box);
}

void Oracle::Written(Ctl box) {
  switch (box) {
    case Ctl::编辑框5:
      // The year built recomputes the house years and the ratio.
      houseYearsStale_ = false;
      ratioStale_ = false;
      priceWritten_ = true;
      InputChanged();
      break;
    case Ctl::编辑框6:
      priceWritten_ = true;
      InputChanged();
      break;
    case Ctl::编辑框8:
      DesiredAmountWritten();
      break;
    case Ctl::编辑框17:
      break;
    default:
      InputChanged();
      break;
  }
}

// Every input change withdraws the loanable amount, which locks and empties
// the desired amount.
void Oracle::InputChanged() {
  pressed_ = false;
  // Emptied directly with the press already dropped. The check that follows then finds no amount
  // above 0 and shows no message.
  text_[Index(Ctl::编辑框8)].clear();
  DesiredAmountWritten();
}

void Oracle::DesiredAmountWritten() {
  const double desired = ToNumber(text_[Index(Ctl::编辑框8)]);
  // An amount equal to the loanable one is accepted: with "480000元" in 编辑框7, 480000 stays and
  // 480001 is refused.
  if (IsAbove(desired, 0) && IsAbove(desired, ToNumber(Text(Ctl::编辑框7)))) {
    ShowMessage(kTooLargeMessage);
    // Emptied before the focus moves on, so that leaving 编辑框8 does not meet the refused amount
    // again.
    Write(Ctl::编辑框8, "");
    MoveFocus(Ctl::按钮1);
  }
}

void Oracle::BuildYearLeft() {
  const double year = ToNumber(text_[Index(Ctl::编辑框5)]);
  // Both limits are exclusive, so 1981 to 2019 pass. An empty box fails too, which means that
  // merely passing through 编辑框5 brings up the message.
  if (IsAbove(year, 1980) && IsBelow(year, 2020)) return;
  ShowMessage(kBadYearMessage);
  Write(Ctl::编辑框5, "");
  MoveFocus(Ctl::单选框2);
}

void Oracle::Press() {
  // Must be set first, since 编辑框7 reads as empty until the press counts.
  pressed_ = true;
  if (!model::OpensDesiredAmount(Text(Ctl::编辑框7))) Write(Ctl::编辑框8, "");
}

void Oracle::RadioClicked(Ctl radio) {
  switch (radio) {
    case Ctl::单选框1:
    case Ctl::单选框2:
    case Ctl::单选框3:
      ownership_ = radio;
      // Joint ownership starts the co-owner's base at "0"; sole ownership drops it.
      Write(Ctl::编辑框2, radio == Ctl::单选框1 ? "0" : "");
      break;
    case Ctl::单选框4:
      house_ = House::New;
      // Writing 编辑框5 clears both stale flags; ratioStale_ is therefore set again below, after the
      // switch.
      Write(Ctl::编辑框5, "");
      selection_[ComboSlot(Ctl::组合框4)] = -1;
      selection_[ComboSlot(Ctl::组合框5)] = -1;
      break;
    case Ctl::单选框5:
      house_ = House::SecondHand;
      selection_[ComboSlot(Ctl::组合框1)] = -1;
      selection_[ComboSlot(Ctl::组合框2)] = -1;
      // The year in 编辑框5 is kept on a second click of 单选框5, yet the house years stay empty until
      // that box is written again.
      houseYearsStale_ = true;
      break;
    default:
      return;
  }
  if (radio == Ctl::单选框4 || radio == Ctl::单选框5) {
    ratioStale_ = true;
    priceWritten_ = true;  // the emptied ratio recomputes the amount by price
  }
  InputChanged();
}

// ---- the user's actions ----

bool Oracle::Focus(Ctl control) {
  if (!TakesFocus(control)) return false;
  const std::size_t shown = messages_.size();
  MoveFocus(control);
  // Leaving the last box may have locked this one (编辑框2 "0" emptied locks 编辑框8).
  return messages_.size() == shown && focus_ == control && !Disabled(control);
}

void Oracle::Key(Ctl box, char32_t key) {
  if (!IsEditBox(box)) return;  // keys on a list, a radio box or the button change no content
  std::string& text = text_[Index(box)];
  if (IsWholeNumberBox(box) && !PassesFilter(key)) return;
  if (key == U'\b') {
    // Backspace in an empty box, like a filtered key or one beyond the limit, returns before
    // Written and so leaves the last press standing.
    if (text.empty()) return;
    PopCodePoint(text);
  } else if (key < 0x20) {
    return;
  } else {
    if (CodePoints(text) >= MaxLength(box)) return;
    AppendCodePoint(text, key);
  }
  Written(box);
}

bool Oracle::Type(Ctl control, std::u32string_view keys) {
  if (!Focus(control)) return false;
  for (char32_t key : keys) {
    // Checked before each key, because the previous one may have brought up a message or locked
    // the box. A message on the last key still returns true.
    if (focus_ != control || Disabled(control)) return false;
    Key(control, key);
  }
  return true;
}

bool Oracle::Backspace(Ctl control, int times) {
  // A negative count is raised to 0; converted to an unsigned size it would ask for an enormous
  // string.
  return Type(control, std::u32string(static_cast<std::size_t>(std::max(times, 0)), U'\b'));
}

// Appends at the end and cuts to the limit: "4567" pasted after "123" in 编辑框1 leaves "12345". The
// key filter does not apply, so other characters stay until the box is left.
bool Oracle::Paste(Ctl control, std::string_view utf8) {
  if (!Focus(control)) return false;
  if (!IsEditBox(control)) return true;
  std::string now = text_[Index(control)] + std::string(utf8);
  KeepCodePoints(now, MaxLength(control));
  if (now == text_[Index(control)]) return true;
  Write(control, std::move(now));
  return true;
}

bool Oracle::Clear(Ctl control) {
  if (!Focus(control)) return false;
  if (IsEditBox(control) && !text_[Index(control)].empty()) Write(control, "");
  return true;
}

void Oracle::Leave() { MoveFocus(Ctl::None); }

bool Oracle::Choose(Ctl combo, int item) {
  if (!IsComboBox(combo) || !Focus(combo)) return false;
  // Positions past the end pick the last item, and anything below 0 clears the choice. This keeps
  // the ratio table lookups in range.
  selection_[ComboSlot(combo)] = std::clamp(item, -1, ItemCount(combo) - 1);
  // 组合框3 feeds only the personal years; the other lists are loan counts, and choosing one
  // recomputes the ratio.
  if (combo != Ctl::组合框3) {
    ratioStale_ = false;
    priceWritten_ = true;
  }
  InputChanged();
  return true;
}

bool Oracle::Click(Ctl control) {
  if (!Focus(control)) return false;
  if (IsRadioBox(control)) RadioClicked(control);
  if (control == Ctl::按钮1) Press();
  return true;
}

bool Oracle::Arrow(Ctl radio, int step) {
  if (focus_ != radio && !Focus(radio)) return false;
  // Arrow order, which differs from the numbering of the boxes.
  static constexpr Ctl kOwnership[] = {Ctl::单选框2, Ctl::单选框1, Ctl::单选框3};
  static constexpr Ctl kHouse[] = {Ctl::单选框4, Ctl::单选框5};
  const Ctl* group = nullptr;
  int size = 0;
  if (radio == Ctl::单选框1 || radio == Ctl::单选框2 || radio == Ctl::单选框3) {
    group = kOwnership;
    size = 3;
  } else if (radio == Ctl::单选框4 || radio == Ctl::单选框5) {
    group = kHouse;
    size = 2;
  } else {
    return true;  // arrows move nothing outside a radio group
  }
  const int at = static_cast<int>(std::find(group, group + size, radio) - group);
  // The second modulo wraps negative steps: from 单选框2 at 0, a step of -1 gives 2, which is 单选框3.
  const Ctl target = group[((at + step) % size + size) % size];
  RadioClicked(target);
  MoveFocus(target);
  return true;
}

void Oracle::Tab(int step) {
  // Taken before the focus moves, so the target is chosen from the controls enabled now, whatever
  // leaving the current box changes.
  const std::vector<Ctl> cycle = TabCycle();
  Ctl target = Ctl::None;
  if (!cycle.empty()) {
    const auto at = std::find(cycle.begin(), cycle.end(), focus_);
    const int size = static_cast<int>(cycle.size());
    const auto place = std::find(std::begin(kTabOrder), std::end(kTabOrder), focus_);
    if (at == cycle.end() && place != std::end(kTabOrder)) {
      // A control disabled while it had the focus: on from its place.
      const int count = static_cast<int>(std::size(kTabOrder));
      int i = static_cast<int>(place - std::begin(kTabOrder));
      // Moves to the nearest usable neighbour in the step's direction, whatever its size: forward
      // from a locked 编辑框8 is 单选框4. The loop ends because the cycle is known not to be empty.
      do {
        i = ((i + (step >= 0 ? 1 : -1)) % count + count) % count;
      } while (!TakesFocus(kTabOrder[i]));
      target = kTabOrder[i];
    } else if (at == cycle.end()) {
      // With the focus outside the window, Tab enters at the first control and a backward step at
      // the last.
      target = step >= 0 ? cycle.front() : cycle.back();
    } else {
      const int position = static_cast<int>(at - cycle.begin());
      target = cycle[((position + step) % size + size) % size];
    }
  }
  MoveFocus(target);
}

}  // namespace testing_support
