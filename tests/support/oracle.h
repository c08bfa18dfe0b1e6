// A plain model of the calculator, for checking the form from outside.
//
// It keeps only what the user entered (the input texts, the list selections,
// the checked radio boxes, the keyboard focus) and the few facts of history
// that the window's derived boxes depend on, and computes every derived box
// straight from them by formula. It has no routines, no content events and
// no ripple: where the form reaches a value through a chain of nested writes,
// the model states the value the chain must end with.
//
// History that no formula over the current inputs can recover:
//  - which house type was clicked last, and whether the loan ratio has been
//    recomputed since (every house click empties 编辑框11 until a loan count
//    is chosen again or, for a second-hand house, 编辑框5 is written);
//  - whether 编辑框5 has been written since 单选框5 was clicked (the click
//    empties 编辑框13 and only a write of 编辑框5 fills it again);
//  - whether 编辑框6 or 编辑框11 has ever been written (编辑框15 keeps the
//    layout's empty text until then);
//  - whether 按钮1 has been pressed since the last change of an input.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"
#include "platform/form_schema.h"

namespace testing_support {

// The controls the model knows, numbered for cheap tables.
// clang-format off
enum class Ctl : int {
  编辑框1, 编辑框2, 编辑框3, 编辑框4, 编辑框5, 编辑框6, 编辑框7, 编辑框8, 编辑框9,
  编辑框10, 编辑框11, 编辑框12, 编辑框13, 编辑框14, 编辑框15, 编辑框16, 编辑框17,
  组合框1, 组合框2, 组合框3, 组合框4, 组合框5,
  单选框1, 单选框2, 单选框3, 单选框4, 单选框5,
  按钮1,
  None,  // no control: the focus is outside the window
};
// clang-format on
inline constexpr int kCtlCount = static_cast<int>(Ctl::None);

std::string_view NameOf(Ctl control);
bool IsEditBox(Ctl control);
bool IsComboBox(Ctl control);
bool IsRadioBox(Ctl control);
// The boxes a routine computes; the user never types into them.
bool IsDerivedBox(Ctl control);
// Items in a combo box's list.
int ItemCount(Ctl combo);

inline constexpr std::string_view kNoLoanText = "不能贷款";
inline constexpr std::string_view kBadYearMessage = "请填写正确的年限";
inline constexpr std::string_view kTooLargeMessage = "贷款金额要小于可贷款金额";

// The rules as formulas over box texts. Each gives the text its box holds
// once every write that a change sets off has run.
namespace model {

// 编辑框12 from the retirement item (-1: none), the birth year and the year now.
std::string PersonalMaxYears(int retirementItem, std::string_view birth, std::string_view now);
// 编辑框13 of a second-hand house from the year built and the year now.
std::string HouseMaxYears(std::string_view built, std::string_view now);
// 编辑框11 from the positions chosen in a pair of loan-count lists (-1: none).
std::string NewHouseRatio(int fundLoans, int bankLoans);
std::string SecondHandRatio(int fundLoans, int bankLoans, std::string_view built, std::string_view now);
// 编辑框16 from the personal and the house maximum years.
std::string LoanableYears(std::string_view personal, std::string_view house);
// 编辑框14 and 编辑框15.
std::string AmountByBase(std::string_view base, std::string_view coBase, std::string_view years);
std::string AmountByPrice(std::string_view price, std::string_view ratio);
// 编辑框7 right after a press of 按钮1.
std::string LoanableAmount(std::string_view ratio, std::string_view byBase, std::string_view byPrice);
// 编辑框10 and 编辑框9 from the desired amount.
std::string MaxYears(std::string_view desired, std::string_view loanableYears);
std::string MinYears(std::string_view desired, std::string_view base, std::string_view coBase);
// Whether a loanable amount opens 编辑框8.
bool OpensDesiredAmount(std::string_view loanable);

}  // namespace model

class Oracle {
 public:
  // The window right after start-up on the given day, the focus on 单选框2.
  explicit Oracle(platform::DateTime now);

  // The user's actions, with the meaning the test driver gives them. Each
  // returns false when the user could not do it: the control is disabled or
  // takes no focus, or a message box took the focus on the way.
  bool Focus(Ctl control);
  bool Type(Ctl control, std::u32string_view keys);
  bool Backspace(Ctl control, int times);
  bool Paste(Ctl control, std::string_view utf8);
  bool Clear(Ctl control);
  void Leave();
  bool Choose(Ctl combo, int item);
  bool Click(Ctl control);
  bool Arrow(Ctl radio, int step);
  void Tab(int step);

  // What the window shows.
  std::string Text(Ctl control) const;
  bool Disabled(Ctl control) const;
  // Background of the boxes whose colour the routines set (编辑框2, 5, 8).
  platform::Colour Background(Ctl control) const;
  int Selection(Ctl combo) const;
  bool Checked(Ctl radio) const;
  Ctl Focused() const { return focus_; }
  const std::vector<std::string>& Messages() const { return messages_; }

  // No input has changed since the last press of 按钮1.
  bool Pressed() const { return pressed_; }
  bool DesiredAmountOpen() const;

 private:
  enum class House { None, New, SecondHand };

  bool TakesFocus(Ctl control) const;
  std::vector<Ctl> TabCycle() const;
  void MoveFocus(Ctl target);
  void LeaveBox(Ctl box);
  void ShowMessage(std::string_view text);
  // Content of an input box written, by the user or by the window.
  void Write(Ctl box, std::string text);
  void Written(Ctl box);
  void InputChanged();
  void DesiredAmountWritten();
  void BuildYearLeft();
  void Press();
  void RadioClicked(Ctl radio);
  void Key(Ctl box, char32_t key);

  std::string text_[kCtlCount];  // the input boxes only
  int selection_[5] = {-1, -1, -1, -1, -1};
  Ctl ownership_ = Ctl::单选框2;
  House house_ = House::None;
  bool ratioStale_ = false;       // a house click emptied 编辑框11
  bool houseYearsStale_ = false;  // 单选框5 emptied 编辑框13
  bool priceWritten_ = false;     // 编辑框6 or 编辑框11 written at least once
  bool pressed_ = false;
  Ctl focus_ = Ctl::None;
  std::vector<std::string> messages_;
};

}  // namespace testing_support
