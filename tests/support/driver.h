// Replays what a user does on a form, without a toolkit: typing through the
// whole-number filter and the length limit, deleting, pasting, leaving a box,
// choosing list items, clicking, arrow keys and Tab. Message boxes are
// answered at once and remembered.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"

namespace testing_support {

class TestHost : public platform::FormHost {
 public:
  void ShowMessageBox(std::string_view text) override;
  void ControlChanged(int control, platform::Property what) override;
  platform::DateTime CurrentDateTime() override { return now; }
  void RoutineStarted(std::string_view routine, int depth) override;
  void RoutineEnded(std::string_view routine, int depth) override;

  platform::DateTime now{2015, 6, 1, 12, 0, 0};
  std::vector<std::string> messages;  // every box shown, in order
  // Runs while a box is open, before the user presses OK.
  std::function<void(std::string_view)> whileBoxOpen;
  // With tracing on: "Routine" for each run and "控件=text" for each text write.
  bool tracing = false;
  std::vector<std::string> trace;
  int deepestNesting = 0;
  const platform::Form* form = nullptr;
};

class Driver {
 public:
  explicit Driver(platform::DateTime now = {2015, 6, 1, 12, 0, 0});
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  platform::Form& form() { return *form_; }
  TestHost& host() { return host_; }
  std::string Text(std::string_view control) const { return form_->Text(control); }
  int Index(std::string_view control) const;

  // Each action returns false when the user could not do it (a disabled
  // control, or a message box that took the focus away on the way).
  bool Focus(std::string_view control);                           // a click into it, or Tab to it
  bool Type(std::string_view control, std::u32string_view keys);  // each key in turn
  bool Type(std::string_view control, std::string_view utf8Keys);
  bool Backspace(std::string_view control, int times = 1);
  bool Paste(std::string_view control, std::string_view text);
  bool Clear(std::string_view control);  // select all, delete
  void Leave();                          // the focus goes out of the window
  bool Choose(std::string_view control, int item);
  bool Click(std::string_view control);
  bool Arrow(std::string_view control, int step);
  void Tab(int step = 1);

  // Types a text into a box and then leaves it, as a user filling a form.
  bool Fill(std::string_view control, std::string_view utf8);

  // A single borrower's new house with no earlier loans: base, birth year,
  // retirement item (an index of 组合框3) and price, filled in that order.
  bool FillNewHouse(std::string_view base, std::string_view birthYear, int retirement, std::string_view price);

 private:
  bool Key(int control, char32_t key);
  bool Usable(int control) const;

  TestHost host_;
  std::unique_ptr<platform::Form> form_;
};

// UTF-8 <-> code points, for the tests' own texts.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view text);

}  // namespace testing_support
