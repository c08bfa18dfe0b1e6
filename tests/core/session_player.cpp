/*
 * Runs a session on the window and on the model side by side and reports the first point where
 * they part. Replay builds a Player, checks the starting state and feeds the actions to Step one
 * by one. Step performs each on the window, then on the model, tallies coverage from the model and
 * lets a Checker compare the two. The first failure ends the replay, because later differences
 * could merely follow from it.
 */
#include "tests/core/session_player.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/conversions.h"
#include "window/layout.h"

namespace random_sessions {

using testing_support::Driver;
using testing_support::IsComboBox;
using testing_support::IsEditBox;
using testing_support::IsRadioBox;
using testing_support::kCtlCount;
using testing_support::NameOf;
using testing_support::Oracle;
namespace model = testing_support::model;
using Kind = Action::Kind;

namespace {

// No action of the window nests its routines deeper than the start-up ripple
// (seven), and none shows more than a couple of boxes; far beyond either the
// chain would not end.
constexpr int kDeepestNesting = 8;
constexpr int kMostBoxesPerAction = 6;

// Thrown from the box callback to break out of window code that keeps opening boxes, and caught in
// Step. Having its own type keeps that catch from swallowing other exceptions.
struct Runaway {};

Ctl At(int index) { return static_cast<Ctl>(index); }

// Where each control of the model sits in the window's control list.
const std::array<int, kCtlCount>& FormIndex() {
  // Built once, on first use, by matching names. A control the layout lacks keeps -1, and StateOf
  // passes the index on as it is, so it must be asked only for controls in the layout.
  static const std::array<int, kCtlCount> index = [] {
    std::array<int, kCtlCount> found{};
    const platform::Layout& layout = window::BuiltInLayout();
    for (int c = 0; c < kCtlCount; ++c) {
      found[c] = -1;
      for (std::size_t i = 0; i < layout.controls.size(); ++i) {
        if (layout.controls[i].name == NameOf(At(c))) found[c] = static_cast<int>(i);
      }
    }
    return found;
  }();
  return index;
}

const platform::ControlState& StateOf(Driver& d, Ctl c) { return d.form().State(FormIndex()[static_cast<int>(c)]); }

// Turns the window's list index back into a model control; None means the focus is on nothing the
// model knows.
Ctl FocusOf(Driver& d) {
  const int focus = d.form().Focus();
  for (int c = 0; c < kCtlCount; ++c) {
    if (FormIndex()[c] == focus) return At(c);
  }
  return Ctl::None;
}

// Tells whether the user could do the action. Leave and Tab cannot be refused, so they count as
// done. The overload for the model has to treat every kind the same way, or Step reports a
// difference that lies in the test itself.
bool Do(Driver& d, const Action& a) {
  const std::string_view name = NameOf(a.control);
  switch (a.kind) {
    case Kind::Focus:
      return d.Focus(name);
    case Kind::Type:
      return d.Type(name, std::string_view(a.text));
    case Kind::Backspace:
      return d.Backspace(name, a.number);
    case Kind::Paste:
      return d.Paste(name, a.text);
    case Kind::Clear:
      return d.Clear(name);
    case Kind::Leave:
      d.Leave();
      return true;
    case Kind::Choose:
      return d.Choose(name, a.number);
    case Kind::Click:
      return d.Click(name);
    case Kind::Arrow:
      return d.Arrow(name, a.number);
    case Kind::Tab:
      d.Tab(a.number);
      return true;
  }
  return false;
}

bool Do(Oracle& o, const Action& a) {
  switch (a.kind) {
    case Kind::Focus:
      return o.Focus(a.control);
    case Kind::Type:
      // The model takes typed keys in decoded form while the driver gets the UTF-8 text; pasted
      // text goes to both unchanged.
      return o.Type(a.control, testing_support::Decode(a.text));
    case Kind::Backspace:
      return o.Backspace(a.control, a.number);
    case Kind::Paste:
      return o.Paste(a.control, a.text);
    case Kind::Clear:
      return o.Clear(a.control);
    case Kind::Leave:
      o.Leave();
      return true;
    case Kind::Choose:
      return o.Choose(a.control, a.number);
    case Kind::Click:
      return o.Click(a.control);
    case Kind::Arrow:
      return o.Arrow(a.control, a.number);
    case Kind::Tab:
      o.Tab(a.number);
      return true;
  }
  return false;
}

// ---- the comparison after each action ----

class Checker {
 public:
  Checker(Driver& d, const Oracle& o) : d_(d), o_(o) {}

  // The rules come first, so a broken rule is reported as such and not as one of the text
  // differences it causes.
  std::optional<Failure> Run() {
    Invariants();
    if (!failure_) Agreement();
    return failure_;
  }

 private:
  const std::string& Shown(Ctl c) { return StateOf(d_, c).text; }

  // Keeps only the first failure, so the order of the checks decides what is reported. The 0 is a
  // placeholder for the action count, which Replay fills in.
  void Expect(bool holds, std::string_view check, const std::string& detail) {
    if (!holds && !failure_) failure_ = Failure{0, std::string(check), detail};
  }
  void ExpectText(Ctl c, const std::string& expected) {
    const std::string& shown = Shown(c);
    if (shown != expected) {
      Expect(false, NameOf(c), "window " + Quote(shown) + ", model " + Quote(expected));
    }
  }

  // What must hold of the window whatever the inputs.
  void Invariants() {
    const std::string& loanable = Shown(Ctl::编辑框7);
    // Reads as an implication: without a press since the last input change, the box must be empty.
    Expect(o_.Pressed() || loanable.empty(), "编辑框7 after an input change",
           "window " + Quote(loanable) + " although no press followed the last input change");
    const platform::ControlState& desired = StateOf(d_, Ctl::编辑框8);
    // Comparing for equality tests both directions: a locked box beside an amount that opens it
    // fails, and so does an open box beside one that does not.
    Expect(desired.disabled == !model::OpensDesiredAmount(loanable), "编辑框8 open exactly above 0",
           std::string(desired.disabled ? "disabled" : "enabled") + " with 编辑框7 " + Quote(loanable));
    Expect(!desired.disabled || desired.text.empty(), "编辑框8 locked and empty",
           "disabled but holds " + Quote(desired.text));
    // The expected years are worked out from the texts the window itself shows, so this tests
    // whether the window is consistent with itself; the model's texts are compared in Agreement.
    Expect(Shown(Ctl::编辑框10) == model::MaxYears(desired.text, Shown(Ctl::编辑框16)) &&
               Shown(Ctl::编辑框9) == model::MinYears(desired.text, Shown(Ctl::编辑框1), Shown(Ctl::编辑框2)),
           "year boxes follow 编辑框8",
           "编辑框8 " + Quote(desired.text) + " shows 编辑框10 " + Quote(Shown(Ctl::编辑框10)) + " and 编辑框9 " +
               Quote(Shown(Ctl::编辑框9)));
    // Step sets the depth back to 0 before each action, so this measures one action; in Start it
    // covers everything since the window was made.
    Expect(d_.host().deepestNesting <= kDeepestNesting, "nesting depth",
           "routines nested " + std::to_string(d_.host().deepestNesting) + " deep");
  }

  void Agreement() {
    for (int c = 0; c < kCtlCount; ++c) {
      if (IsEditBox(At(c))) ExpectText(At(c), o_.Text(At(c)));
    }
    for (Ctl c : {Ctl::编辑框2, Ctl::编辑框5, Ctl::编辑框8}) {
      const platform::ControlState& state = StateOf(d_, c);
      Expect(state.disabled == o_.Disabled(c), NameOf(c),
             std::string("window ") + (state.disabled ? "disabled" : "enabled") + ", model " +
                 (o_.Disabled(c) ? "disabled" : "enabled"));
      Expect(state.background == o_.Background(c), NameOf(c),
             "background " + std::to_string(state.background) + ", model " + std::to_string(o_.Background(c)));
    }
    for (int c = 0; c < kCtlCount; ++c) {
      const Ctl control = At(c);
      const platform::ControlState& state = StateOf(d_, control);
      if (IsComboBox(control)) {
        Expect(state.disabled == o_.Disabled(control), NameOf(control),
               std::string("window ") + (state.disabled ? "disabled" : "enabled"));
        Expect(state.selection == o_.Selection(control), NameOf(control),
               "selection " + std::to_string(state.selection) + ", model " + std::to_string(o_.Selection(control)));
      }
      if (IsRadioBox(control)) {
        Expect(state.checked == o_.Checked(control), NameOf(control),
               std::string("window ") + (state.checked ? "checked" : "unchecked"));
      }
    }
    Expect(FocusOf(d_) == o_.Focused(), "focus",
           "window on " + std::string(NameOf(FocusOf(d_))) + ", model on " + std::string(NameOf(o_.Focused())));
    const std::vector<std::string>& shown = d_.host().messages;
    // Step empties neither list, so this compares all boxes since the start, in number, order and
    // wording.
    if (shown != o_.Messages()) {
      std::string detail = "window showed";
      for (const std::string& m : shown) detail.append(" ").append(Quote(m));
      detail += "; model";
      for (const std::string& m : o_.Messages()) detail.append(" ").append(Quote(m));
      Expect(false, "message boxes", detail);
    }
  }

  Driver& d_;
  const Oracle& o_;
  std::optional<Failure> failure_;
};

}  // namespace

// The callback holds this, so a Player has to stay where it was built; a copy or a moved one would
// count boxes in the old object. The seventh box of one action throws.
Player::Player(platform::DateTime now) : d_(now), o_(now) {
  d_.host().whileBoxOpen = [this](std::string_view) {
    if (++boxes_ > kMostBoxesPerAction) throw Runaway{};
  };
}

std::optional<Failure> Player::Start() { return Checker(d_, o_).Run(); }

// The window goes first. If it runs away, the model never sees the action and the two are out of
// step, so the Player must not be used after that failure.
std::optional<Failure> Player::Step(const Action& a, Coverage* coverage) {
  d_.host().deepestNesting = 0;
  boxes_ = 0;
  // The message list grows over the session; its size now marks where this action's messages will
  // begin.
  const std::size_t before = o_.Messages().size();
  bool windowDid = false;
  try {
    windowDid = Do(d_, a);
  } catch (const Runaway&) {
    return Failure{0, "message boxes without end",
                   "more than " + std::to_string(kMostBoxesPerAction) + " boxes opened by one action"};
  }
  const bool modelDid = Do(o_, a);
  // Counted before the comparisons, so an action that ends in a failure is still in the tally.
  if (coverage != nullptr) Count(a, modelDid, before, *coverage);
  // Tested ahead of the full comparison, since an action done on one side only would show up there
  // as some difference in state and hide the cause.
  if (windowDid != modelDid) {
    return Failure{0, "whether the user could do it",
                   Describe(a) + ": the window " + (windowDid ? "did it" : "refused it") + ", the model " +
                       (modelDid ? "did it" : "refused it")};
  }
  return Checker(d_, o_).Run();
}

void Player::Count(const Action& a, bool did, std::size_t before, Coverage& c) const {
  ++c.actions;
  if (!did) ++c.refusedActions;
  const std::vector<std::string>& shown = o_.Messages();
  if (shown.size() >= before + 2) ++c.doubleMessage;
  for (std::size_t i = before; i < shown.size(); ++i) {
    // Any message other than the one about the year counts as a refused amount, so a new kind of
    // message in the model needs its own case here.
    ++(shown[i] == testing_support::kBadYearMessage ? c.yearRefused : c.amountRefused);
  }
  if (did && a.kind == Kind::Click && a.control == Ctl::按钮1) {
    const std::string loanable = o_.Text(Ctl::编辑框7);
    if (loanable == testing_support::kNoLoanText) ++c.noLoan;
    if (platform::ToNumber(loanable) < 0) ++c.negativeAmount;
    if (o_.DesiredAmountOpen()) ++c.opened;
  }
  // Counts actions, not amounts: any action done on 编辑框8 while 编辑框9 shows years adds one, even a
  // mere focus.
  if (did && a.control == Ctl::编辑框8 && !o_.Text(Ctl::编辑框9).empty()) ++c.accepted;
}

// Adds to the coverage without resetting it, so one tally can serve many sessions; null means no
// tally. A failure in the starting state comes back with 0 actions, one after the third action
// with 3.
std::optional<Failure> Replay(const Session& session, Coverage* coverage) {
  Player player(session.now);
  if (coverage != nullptr) ++coverage->sessions;
  if (auto failure = player.Start()) return failure;
  for (std::size_t i = 0; i < session.actions.size(); ++i) {
    if (auto failure = player.Step(session.actions[i], coverage)) {
      failure->actions = i + 1;
      return failure;
    }
  }
  return std::nullopt;
}

}  // namespace random_sessions
