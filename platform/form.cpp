/*
 * Holds the state of a layout's controls and turns changes into calls of the bound routines. A
 * write by a routine stores the value and tells the host; a text write also runs the box's
 * ContentChanged routine before it returns, so one write can ripple through nested runs. User
 * actions enter by separate methods: edits, clicks and focus moves act at once, while a list
 * choice waits in a queue until it is drained. Bound routines run only once Create has switched
 * delivery on, and no longer after Close.
 */
#include "platform/form.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/whole_number.h"

namespace platform {

DateTime LocalClockNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The C library counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::int32_t YearOf(const DateTime& when) { return when.year; }

namespace {

// A wrong name is a mistake in the layout or in a routine, so the process stops instead of
// carrying on with a missing control. The explicit lengths are needed because a string_view need
// not end in a null character.
[[noreturn]] void LayoutFault(std::string_view what, std::string_view name) {
  std::fprintf(stderr, "window layout: %.*s \"%.*s\"\n", static_cast<int>(what.size()), what.data(),
               static_cast<int>(name.size()), name.data());
  std::abort();
}

}  // namespace

Form::Form(const Layout& layout, FormHost& host) : layout_(layout), host_(host) {
  controls_.resize(layout.controls.size());
  for (int i = 0; i < ControlCount(); ++i) {
    const ControlSpec& spec = layout.controls[i];
    if (!index_.emplace(spec.name, i).second) LayoutFault("duplicate control", spec.name);
    ControlState& state = controls_[i].state;
    state.text = std::string(spec.text);
    state.disabled = spec.disabled;
    state.checked = spec.checked;
    state.background = spec.background;
  }
  // Containers are resolved in a second pass, when every name is indexed, so a control may be
  // listed before its container.
  for (int i = 0; i < ControlCount(); ++i) {
    const std::string_view container = layout.controls[i].container;
    if (container.empty()) continue;
    controls_[i].container = IndexOf(container);
    if (controls_[i].container == kNoControl) LayoutFault("unknown container", container);
  }
  // The form keeps pointers into the layout's bindings and a reference to the layout itself, so
  // the layout must outlive the form and stay unchanged. If two bindings name the same control and
  // event, the later one wins.
  for (const Binding& binding : layout.bindings) {
    if (binding.control == kWindow) {
      created_ = &binding;
      continue;
    }
    const int control = IndexOf(binding.control);
    if (control == kNoControl) LayoutFault("binding names an unknown control", binding.control);
    controls_[control].bound[static_cast<std::size_t>(binding.event)] = &binding;
  }
}

void Form::Create() {
  delivering_ = true;
  if (created_ != nullptr) Run(*created_);
}

// A routine that is already running finishes, but its further writes fire nothing.
void Form::Close() {
  delivering_ = false;
  queue_.clear();
}

int Form::IndexOf(std::string_view control) const {
  const auto found = index_.find(control);
  return found == index_.end() ? kNoControl : found->second;
}

int Form::Require(std::string_view control) const {
  const int index = IndexOf(control);
  if (index == kNoControl) LayoutFault("no such control", control);
  return index;
}

void Form::Notify(int control, Property what) { host_.ControlChanged(control, what); }

void Form::Fire(int control, Event event) {
  if (!delivering_) return;
  const Binding* binding = controls_[control].bound[static_cast<std::size_t>(event)];
  if (binding != nullptr) Run(*binding);
}

void Form::Run(const Binding& binding) {
  ++depth_;
  host_.RoutineStarted(binding.routineName, depth_);
  binding.routine(*this);
  host_.RoutineEnded(binding.routineName, depth_);
  --depth_;
}

std::string Form::Text(std::string_view control) const { return controls_[Require(control)].state.text; }

// The new text is stored before the event fires, so the routine reads it already. Because an
// unchanged text fires too, a ContentChanged routine that writes its own box unconditionally would
// recurse without end.
void Form::SetText(std::string_view control, std::string_view text) {
  const int index = Require(control);
  controls_[index].state.text.assign(text);
  Notify(index, Property::Text);
  Fire(index, Event::ContentChanged);
}

void Form::AppendEditText(std::string_view control, std::string_view text) {
  const int index = Require(control);
  controls_[index].state.text.append(text);
  Notify(index, Property::Text);
  Fire(index, Event::ContentChanged);
}

bool Form::IsDisabled(std::string_view control) const { return controls_[Require(control)].state.disabled; }

void Form::SetDisabled(std::string_view control, bool disabled) {
  const int index = Require(control);
  controls_[index].state.disabled = disabled;
  Notify(index, Property::Disabled);
}

void Form::SetBackground(std::string_view control, Colour colour) {
  const int index = Require(control);
  controls_[index].state.background = colour;
  Notify(index, Property::Background);
}

int Form::Selection(std::string_view control) const { return controls_[Require(control)].state.selection; }

void Form::SetSelection(std::string_view control, int index) {
  const int which = Require(control);
  const int last = static_cast<int>(Spec(which).items.size()) - 1;
  // With three items an index of 5 becomes 2; an empty list allows only -1, no selection.
  controls_[which].state.selection = std::clamp(index, -1, std::max(last, -1));
  Notify(which, Property::Selection);
}

std::int32_t Form::GetComboItemValue(std::string_view control, int index) const {
  const auto& items = Spec(Require(control)).items;
  if (index < 0 || index >= static_cast<int>(items.size())) return -1;
  return items[index].value;
}

bool Form::IsChecked(std::string_view control) const { return controls_[Require(control)].state.checked; }

void Form::ShowMessageBox(std::string_view text) {
  // The box takes the keyboard focus while it is open, so the control that
  // had it goes through its lost-focus processing first, and gets it back.
  const int had = focus_;
  FocusChangedTo(kNoControl);
  host_.ShowMessageBox(text);
  // The focus goes back only if nothing else took it while the box was open.
  if (focus_ == kNoControl && had != kNoControl) {
    focus_ = had;
    host_.FocusMoved(had);
  }
}

void Form::SetControlFocus(std::string_view control) {
  const int index = Require(control);
  if (index == focus_) return;
  // The host hears of the move first, so any focus change or message box coming from the
  // lost-focus routine reaches it afterwards, in the right order.
  host_.FocusMoved(index);
  FocusChangedTo(index);
}

// Sends no ControlChanged, unlike SetText, since the change came from outside the form.
void Form::EditByUser(int control, std::string_view text) {
  controls_[control].state.text.assign(text);
  Fire(control, Event::ContentChanged);
}

void Form::ChooseByUser(int control, int index) {
  const int last = static_cast<int>(Spec(control).items.size()) - 1;
  controls_[control].state.selection = std::clamp(index, -1, std::max(last, -1));
  // The selection is stored now but its routine runs later. Two choices made before the queue is
  // drained give two runs, and both read the second choice.
  queue_.push_back(control);
  host_.EventPosted();
}

void Form::DeliverQueued() {
  while (!queue_.empty()) {
    const int control = queue_.front();
    // Removed before the routine runs, because that routine may call Close, which empties the
    // queue.
    queue_.pop_front();
    Fire(control, Event::ItemSelected);
  }
}

void Form::ClickByUser(int control) {
  if (controls_[control].state.disabled) return;
  if (Spec(control).kind == ControlKind::RadioBox) {
    // Radio boxes with the same container form a group; those without one share kNoControl and so
    // form a group too. The whole group is updated before Clicked fires, so the routine sees the
    // final state.
    const int group = controls_[control].container;
    for (int i = 0; i < ControlCount(); ++i) {
      if (Spec(i).kind != ControlKind::RadioBox || controls_[i].container != group) continue;
      controls_[i].state.checked = (i == control);
      Notify(i, Property::Checked);
    }
  }
  Fire(control, Event::Clicked);
}

std::vector<int> Form::RadioGroupInTabOrder(int container) const {
  std::vector<int> group;
  for (int i : TabCycle()) {
    if (Spec(i).kind == ControlKind::RadioBox && controls_[i].container == container) group.push_back(i);
  }
  return group;
}

void Form::ArrowByUser(int control, int step) {
  const std::vector<int> group = RadioGroupInTabOrder(controls_[control].container);
  const auto at = std::find(group.begin(), group.end(), control);
  if (at == group.end()) return;
  const int size = static_cast<int>(group.size());
  const int position = static_cast<int>(at - group.begin());
  // The second remainder is needed because % keeps the sign in C++: in a group of three, a step of
  // -1 from position 0 gives (-1 + 3) % 3 = 2, the last box.
  const int target = group[((position + step) % size + size) % size];
  for (int i : group) {
    controls_[i].state.checked = false;
    Notify(i, Property::Checked);
  }
  controls_[target].state.checked = true;
  Notify(target, Property::Checked);
  Fire(target, Event::Clicked);
  // Compared only after the Clicked routine has run, as that routine may have moved the focus
  // itself.
  if (target != focus_) {
    host_.FocusMoved(target);
    FocusChangedTo(target);
  }
}

void Form::FocusChangedTo(int control) {
  if (control == focus_) return;
  const int left = focus_;
  // While the box that lost the focus is processed nobody holds it: a message
  // box opened from there takes it from no one, not from the newcomer.
  focus_ = kNoControl;
  if (left != kNoControl && Spec(left).kind == ControlKind::EditBox) LeaveBox(left);
  // If the routine run by LeaveBox has put the focus on another control, that choice stands and
  // the newcomer does not overwrite it.
  if (focus_ == kNoControl) focus_ = control;
}

void Form::LeaveBox(int control) {
  if (Spec(control).input == InputKind::WholeNumber) {
    // Normalising comes before LostFocus, so that routine reads the cleaned text. SetText is
    // skipped for an equal text, since it would fire ContentChanged for no change.
    const std::string normal = NormaliseWholeNumber(controls_[control].state.text);
    if (normal != controls_[control].state.text) SetText(Spec(control).name, normal);
  }
  Fire(control, Event::LostFocus);
}

std::vector<int> Form::TabCycle() const {
  std::vector<int> cycle;
  for (int i = 0; i < ControlCount(); ++i) {
    const ControlSpec& spec = Spec(i);
    if (TakesFocus(spec.kind) && spec.tabOrder != kNoTabStop && !controls_[i].state.disabled) cycle.push_back(i);
  }
  std::sort(cycle.begin(), cycle.end(), [this](int a, int b) { return TabsBefore(a, b); });
  return cycle;
}

int Form::NextInTabCycle(int from, int step) const {
  const std::vector<int> cycle = TabCycle();
  if (cycle.empty()) return kNoControl;
  const int size = static_cast<int>(cycle.size());
  const auto at = std::find(cycle.begin(), cycle.end(), from);
  if (at != cycle.end()) {
    const int position = static_cast<int>(at - cycle.begin());
    return cycle[((position + step) % size + size) % size];
  }
  // Without a place in the order to start from, a forward step enters at the first stop and a
  // backward step at the last.
  if (from == kNoControl || Spec(from).tabOrder == kNoTabStop) return step >= 0 ? cycle.front() : cycle.back();
  // A control that has just been disabled keeps its place in the order, so
  // the focus moves on from there instead of back to the start.
  const auto after = std::find_if(cycle.begin(), cycle.end(), [&](int c) { return TabsBefore(from, c); });
  // With stops at tab orders 1, 3 and 5 and a disabled control at 4, forward finds 5 and backward
  // takes the one before it, 3. Past either end the search wraps round.
  if (step >= 0) return after == cycle.end() ? cycle.front() : *after;
  return after == cycle.begin() ? cycle.back() : *std::prev(after);
}

bool Form::TabsBefore(int a, int b) const {
  if (Spec(a).tabOrder != Spec(b).tabOrder) return Spec(a).tabOrder < Spec(b).tabOrder;
  // Indexes differ between controls, so no two of them tie and the sorted order is fully
  // determined.
  return a > b;  // equal tab orders: the control later in the list comes first
}

int Form::FirstInTabOrder() const {
  const std::vector<int> cycle = TabCycle();
  return cycle.empty() ? kNoControl : cycle.front();
}

}  // namespace platform
