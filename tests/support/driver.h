// Replays what a user does on a form, without a toolkit: typing through the
// whole-number filter and the length limit, deleting, pasting, leaving a box,
// choosing list items, clicking, arrow keys and Tab. Message boxes are
// answered at once and remembered.
#pragma once

#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"

namespace testing_support {

// One step of what the form did, recorded as data so that a test matches a
// control or a routine by its whole name.
struct TraceEntry {
  enum class Kind { RoutineRun, TextWrite, Message };
  Kind kind = Kind::RoutineRun;
  std::string name;  // the routine, or the control written; empty for a message
  std::string text;  // the text written, or the message shown
  bool operator==(const TraceEntry&) const = default;
};
using Trace = std::vector<TraceEntry>;

TraceEntry RoutineRun(std::string_view routine);
TraceEntry TextWrite(std::string_view control, std::string_view text);
TraceEntry Message(std::string_view text);
std::ostream& operator<<(std::ostream& out, const TraceEntry& entry);

// The parts of a trace a test looks at; the rest is dropped.
class TraceFilter {
 public:
  TraceFilter& AllRoutines();
  TraceFilter& Routines(std::initializer_list<std::string_view> names);
  TraceFilter& Writes(std::initializer_list<std::string_view> controls);
  TraceFilter& Messages();
  bool Keeps(const TraceEntry& entry) const;

 private:
  bool allRoutines_ = false;
  std::vector<std::string_view> routines_;
  std::vector<std::string_view> controls_;
  bool messages_ = false;
};
Trace Only(const Trace& trace, const TraceFilter& filter);
// The texts written into one control, in order.
std::vector<std::string> WritesTo(const Trace& trace, std::string_view control);
int RunsOf(const Trace& trace, std::string_view routine);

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
  // With tracing on: each routine run, text write and message, in order.
  bool tracing = false;
  Trace trace;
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
