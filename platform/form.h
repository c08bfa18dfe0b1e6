// A toolkit-free form: the controls of a layout with their state, and the
// delivery of their events to the bound routines. The routines see only this
// class; the Qt view and the tests drive it from outside through the
// "by the user" operations and a FormHost.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/form_schema.h"

namespace platform {

struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The computer's clock in its local time zone.
DateTime LocalClockNow();
std::int32_t YearOf(const DateTime& when);

enum class Property { Text, Disabled, Background, Selection, Checked };

// What lies outside the form: the toolkit, the clock, and anyone who wants to
// watch. The Qt view implements it; tests replace it.
class FormHost {
 public:
  virtual ~FormHost() = default;
  // Shows a modal box with one OK button and returns once it is closed.
  virtual void ShowMessageBox(std::string_view text) = 0;
  // The form has moved the keyboard focus (-1: none); the view follows.
  virtual void FocusMoved(int /*control*/) {}
  // A property of a control was written by a routine.
  virtual void ControlChanged(int /*control*/, Property /*what*/) {}
  // An event waits in the form's queue; the view's loop should drain it.
  virtual void EventPosted() {}
  virtual DateTime CurrentDateTime() { return LocalClockNow(); }
  // Routine runs, for tracing. depth counts the nesting, 1 for the outermost.
  virtual void RoutineStarted(std::string_view /*routine*/, int /*depth*/) {}
  virtual void RoutineEnded(std::string_view /*routine*/, int /*depth*/) {}
};

struct ControlState {
  std::string text;
  bool disabled = false;
  bool checked = false;
  int selection = -1;
  Colour background = kWindowColour;
};

inline constexpr int kNoControl = -1;

class Form {
 public:
  // Builds every control from the layout with event delivery off: nothing
  // runs until Create().
  Form(const Layout& layout, FormHost& host);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Switches delivery on and fires the window's Created.
  void Create();
  // Switches delivery off for good (the window is closing).
  void Close();

  // ---- what the routines use ----
  std::string Text(std::string_view control) const;
  // Fires the box's ContentChanged at once, also for an unchanged text.
  void SetText(std::string_view control, std::string_view text);
  void AppendEditText(std::string_view control, std::string_view text);
  bool IsDisabled(std::string_view control) const;
  void SetDisabled(std::string_view control, bool disabled);
  void SetBackground(std::string_view control, Colour colour);
  int Selection(std::string_view control) const;
  // Clamped to -1 .. item count - 1; fires nothing.
  void SetSelection(std::string_view control, int index);
  // The stored value of an item; -1 for an index that names no item.
  std::int32_t GetComboItemValue(std::string_view control, int index) const;
  bool IsChecked(std::string_view control) const;
  void ShowMessageBox(std::string_view text);
  void SetControlFocus(std::string_view control);
  DateTime CurrentDateTime() const { return host_.CurrentDateTime(); }

  // ---- what the view and the tests use ----
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  int IndexOf(std::string_view control) const;  // kNoControl if unknown
  const ControlSpec& Spec(int control) const { return layout_.controls[control]; }
  const ControlState& State(int control) const { return controls_[control].state; }
  const Layout& GetLayout() const { return layout_; }
  int ContainerOf(int control) const { return controls_[control].container; }
  int Focus() const { return focus_; }
  bool Delivering() const { return delivering_; }

  // The user changed a box's text (typing, deleting, paste, cut, undo).
  void EditByUser(int control, std::string_view text);
  // The user confirmed a list item: stored now, ItemSelected is queued.
  void ChooseByUser(int control, int index);
  // Delivers queued events until the queue is empty.
  void DeliverQueued();
  bool HasQueued() const { return !queue_.empty(); }
  // A click on a radio box (checks it, unchecks its group) or the button.
  void ClickByUser(int control);
  // An arrow key on a radio box: step +1 (Right, Down) or -1 (Left, Up).
  void ArrowByUser(int control, int step);
  // The keyboard focus has moved (kNoControl: out of the window). An edit box
  // that lost it is normalised and gets its LostFocus.
  void FocusChangedTo(int control);

  // Controls that take the focus now: enabled tab stops by tab order, the
  // later one in the list first among equals.
  std::vector<int> TabCycle() const;
  // The control Tab (step +1) or Shift+Tab (-1) moves to from here.
  int NextInTabCycle(int from, int step) const;
  // The control that takes the focus when the window is first activated.
  int FirstInTabOrder() const;

 private:
  struct Control {
    ControlState state;
    int container = kNoControl;
    std::array<const Binding*, kEventCount> bound{};  // by Event
  };

  int Require(std::string_view control) const;
  void Fire(int control, Event event);
  void Run(const Binding& binding);
  void Notify(int control, Property what);
  void LeaveBox(int control);
  std::vector<int> RadioGroupInTabOrder(int container) const;
  bool TabsBefore(int a, int b) const;

  const Layout& layout_;
  FormHost& host_;
  std::vector<Control> controls_;
  std::unordered_map<std::string_view, int> index_;
  const Binding* created_ = nullptr;
  std::deque<int> queue_;  // controls with an ItemSelected pending
  bool delivering_ = false;
  int focus_ = kNoControl;
  int depth_ = 0;
};

}  // namespace platform
