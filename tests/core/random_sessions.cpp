#include "tests/core/random_sessions.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <string_view>

#include "platform/conversions.h"
#include "tests/support/driver.h"
#include "window/layout.h"

namespace random_sessions {

using testing_support::Driver;
using testing_support::IsComboBox;
using testing_support::IsEditBox;
using testing_support::IsRadioBox;
using testing_support::ItemCount;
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

struct Runaway {};

Ctl At(int index) { return static_cast<Ctl>(index); }

// Where each control of the model sits in the window's control list.
const std::array<int, kCtlCount>& FormIndex() {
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

Ctl FocusOf(Driver& d) {
  const int focus = d.form().Focus();
  for (int c = 0; c < kCtlCount; ++c) {
    if (FormIndex()[c] == focus) return At(c);
  }
  return Ctl::None;
}

std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\b') {
      out += "\\b";
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
      out += hex;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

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

  std::optional<Failure> Run() {
    Invariants();
    if (!failure_) Agreement();
    return failure_;
  }

 private:
  const std::string& Shown(Ctl c) { return StateOf(d_, c).text; }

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
    Expect(o_.Pressed() || loanable.empty(), "编辑框7 after an input change",
           "window " + Quote(loanable) + " although no press followed the last input change");
    const platform::ControlState& desired = StateOf(d_, Ctl::编辑框8);
    Expect(desired.disabled == !model::OpensDesiredAmount(loanable), "编辑框8 open exactly above 0",
           std::string(desired.disabled ? "disabled" : "enabled") + " with 编辑框7 " + Quote(loanable));
    Expect(!desired.disabled || desired.text.empty(), "编辑框8 locked and empty",
           "disabled but holds " + Quote(desired.text));
    Expect(Shown(Ctl::编辑框10) == model::MaxYears(desired.text, Shown(Ctl::编辑框16)) &&
               Shown(Ctl::编辑框9) == model::MinYears(desired.text, Shown(Ctl::编辑框1), Shown(Ctl::编辑框2)),
           "year boxes follow 编辑框8",
           "编辑框8 " + Quote(desired.text) + " shows 编辑框10 " + Quote(Shown(Ctl::编辑框10)) + " and 编辑框9 " +
               Quote(Shown(Ctl::编辑框9)));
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
    if (shown != o_.Messages()) {
      std::string detail = "window showed";
      for (const std::string& m : shown) detail += " " + Quote(m);
      detail += "; model";
      for (const std::string& m : o_.Messages()) detail += " " + Quote(m);
      Expect(false, "message boxes", detail);
    }
  }

  Driver& d_;
  const Oracle& o_;
  std::optional<Failure> failure_;
};

// Both sides of one session, stepped together.
class Player {
 public:
  explicit Player(platform::DateTime now) : d_(now), o_(now) {
    d_.host().whileBoxOpen = [this](std::string_view) {
      if (++boxes_ > kMostBoxesPerAction) throw Runaway{};
    };
  }

  const Oracle& Model() const { return o_; }

  std::optional<Failure> Start() { return Checker(d_, o_).Run(); }

  std::optional<Failure> Step(const Action& a, Coverage* coverage) {
    d_.host().deepestNesting = 0;
    boxes_ = 0;
    const std::size_t before = o_.Messages().size();
    bool windowDid = false;
    try {
      windowDid = Do(d_, a);
    } catch (const Runaway&) {
      return Failure{0, "message boxes without end",
                     "more than " + std::to_string(kMostBoxesPerAction) + " boxes opened by one action"};
    }
    const bool modelDid = Do(o_, a);
    if (coverage != nullptr) Count(a, modelDid, before, *coverage);
    if (windowDid != modelDid) {
      return Failure{0, "whether the user could do it",
                     Describe(a) + ": the window " + (windowDid ? "did it" : "refused it") + ", the model " +
                         (modelDid ? "did it" : "refused it")};
    }
    return Checker(d_, o_).Run();
  }

 private:
  void Count(const Action& a, bool did, std::size_t before, Coverage& c) const {
    ++c.actions;
    if (!did) ++c.refusedActions;
    const std::vector<std::string>& shown = o_.Messages();
    if (shown.size() >= before + 2) ++c.doubleMessage;
    for (std::size_t i = before; i < shown.size(); ++i) {
      ++(shown[i] == testing_support::kBadYearMessage ? c.yearRefused : c.amountRefused);
    }
    if (did && a.kind == Kind::Click && a.control == Ctl::按钮1) {
      const std::string loanable = o_.Text(Ctl::编辑框7);
      if (loanable == testing_support::kNoLoanText) ++c.noLoan;
      if (platform::ToNumber(loanable) < 0) ++c.negativeAmount;
      if (o_.DesiredAmountOpen()) ++c.opened;
    }
    if (did && a.control == Ctl::编辑框8 && !o_.Text(Ctl::编辑框9).empty()) ++c.accepted;
  }

  Driver d_;
  Oracle o_;
  int boxes_ = 0;
};

// ---- making up sessions ----

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {  // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Percent(int p) { return Below(100) < p; }
  template <typename T, std::size_t N>
  const T& Pick(const std::array<T, N>& from) {
    return from[Below(static_cast<int>(N))];
  }
  std::string Digits(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out.push_back(static_cast<char>('0' + Below(10)));
    return out;
  }

 private:
  std::uint64_t state_;
};

using Texts = std::array<std::string_view, 16>;

// Plausible entries and their neighbours at every boundary of the rules.
constexpr Texts kBases{"5000", "3000",  "6000",  "2000", "2469", "2470", "1000", "4000",
                       "1",    "99999", "-5000", "-1",   "0",    "12",   "1500", "3333"};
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
constexpr std::array<int, 16> kYears{2015, 2015, 2015, 2015, 2015, 2026, 2026, 2020,
                                     2019, 1990, 1960, 1900, 2100, 9999, 1,    -5};

constexpr std::array<Ctl, 7> kInputs{Ctl::编辑框1, Ctl::编辑框2, Ctl::编辑框3, Ctl::编辑框5,
                                     Ctl::编辑框6, Ctl::编辑框8, Ctl::编辑框17};
constexpr std::array<Ctl, 5> kCombos{Ctl::组合框1, Ctl::组合框2, Ctl::组合框3, Ctl::组合框4, Ctl::组合框5};
constexpr std::array<Ctl, 5> kRadios{Ctl::单选框1, Ctl::单选框2, Ctl::单选框3, Ctl::单选框4, Ctl::单选框5};

Action Make(Kind kind, Ctl control = Ctl::None, std::string text = {}, int number = 0) {
  return Action{kind, control, std::move(text), number};
}

class Generator {
 public:
  Generator(std::uint64_t seed) : random_(seed) {
    directed_ = random_.Percent(65);
    length_ = random_.Between(20, 40);
  }

  platform::DateTime Now() { return {kYears[random_.Below(static_cast<int>(kYears.size()))], 6, 1, 12, 0, 0}; }
  int Length() const { return length_; }

  Action Next(const Oracle& o) {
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

 private:
  void Push(Action a) { pending_.push_back(std::move(a)); }

  // Fills a box the way a user does: often from empty, sometimes leaving it.
  void Fill(const Oracle& o, Ctl box, std::string value) {
    if (!o.Text(box).empty() && random_.Percent(70)) Push(Make(Kind::Clear, box));
    Push(Make(Kind::Type, box, std::move(value)));
    const int after = random_.Below(10);
    if (after < 3) Push(Make(Kind::Leave));
    if (after == 3) Push(Make(Kind::Tab, Ctl::None, {}, 1));
  }

  std::string Plausible(const Oracle& o, Ctl box) {
    const bool random = random_.Percent(12);
    switch (box) {
      case Ctl::编辑框1:
        return random ? random_.Digits(random_.Between(1, 5)) : std::string(random_.Pick(kBases));
      case Ctl::编辑框2:
        return random ? random_.Digits(random_.Between(1, 5)) : std::string(random_.Pick(kCoBases));
      case Ctl::编辑框3: {
        if (random_.Percent(20)) {
          // A birth year near the current one, so that ages run out or go negative.
          return std::to_string(static_cast<int>(platform::ToNumber(o.Text(Ctl::编辑框4))) - random_.Between(-5, 70));
        }
        return random ? random_.Digits(4) : std::string(random_.Pick(kBirthYears));
      }
      case Ctl::编辑框5: {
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
        return random_.Digits(2);
    }
  }

  // Around the loanable amount, so that both the refusal and the acceptance
  // of the boundary come up.
  std::string DesiredAmount(const Oracle& o) {
    const long loanable = static_cast<long>(platform::ToNumber(o.Text(Ctl::编辑框7)));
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
        return std::to_string(top + 1 + random_.Below(static_cast<int>(std::max(1L, 999999 - top))));
      case 8:
        return "999999";
      case 9:
        return std::string(random_.Pick(std::array<std::string_view, 5>{"0", "-5", "-", "00", "1"}));
      case 10:
        return "0" + std::to_string(top + random_.Below(3));  // leading zero, cut at six keys
      default:
        return random_.Digits(random_.Between(1, 6));
    }
  }

  // Entries that lead to a loan, for the directed sessions.
  std::string Good(Ctl box) {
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

  std::string Entry(const Oracle& o, Ctl box) { return random_.Percent(75) ? Good(box) : Plausible(o, box); }
  int Count(Ctl combo) { return random_.Percent(60) ? 0 : random_.Below(ItemCount(combo)); }

  // The next step of a plausible filling of the form, then presses and amounts.
  void Directed(const Oracle& o) {
    const bool newHouse = o.Checked(Ctl::单选框4);
    const bool secondHand = o.Checked(Ctl::单选框5);
    if (o.Text(Ctl::编辑框1).empty()) return Fill(o, Ctl::编辑框1, Entry(o, Ctl::编辑框1));
    if (o.Text(Ctl::编辑框3).empty()) return Fill(o, Ctl::编辑框3, Entry(o, Ctl::编辑框3));
    if (o.Selection(Ctl::组合框3) < 0) return Push(Make(Kind::Choose, Ctl::组合框3, {}, random_.Below(4)));
    if (!newHouse && !secondHand) return Push(Make(Kind::Click, random_.Percent(50) ? Ctl::单选框4 : Ctl::单选框5));
    if (newHouse && o.Selection(Ctl::组合框1) < 0)
      return Push(Make(Kind::Choose, Ctl::组合框1, {}, Count(Ctl::组合框1)));
    if (newHouse && o.Selection(Ctl::组合框2) < 0)
      return Push(Make(Kind::Choose, Ctl::组合框2, {}, Count(Ctl::组合框2)));
    if (secondHand && o.Text(Ctl::编辑框5).empty()) return Fill(o, Ctl::编辑框5, Entry(o, Ctl::编辑框5));
    if (secondHand && o.Selection(Ctl::组合框4) < 0)
      return Push(Make(Kind::Choose, Ctl::组合框4, {}, Count(Ctl::组合框4)));
    if (secondHand && o.Selection(Ctl::组合框5) < 0)
      return Push(Make(Kind::Choose, Ctl::组合框5, {}, Count(Ctl::组合框5)));
    if (o.Text(Ctl::编辑框6).empty()) return Fill(o, Ctl::编辑框6, Entry(o, Ctl::编辑框6));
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
        Push(Make(Kind::Choose, secondHand ? Ctl::组合框4 : Ctl::组合框1, {}, 0));
        return Push(Make(Kind::Choose, secondHand ? Ctl::组合框5 : Ctl::组合框2, {}, 0));
    }
  }

  Ctl AnyControl() { return static_cast<Ctl>(random_.Below(kCtlCount)); }

  void Anything(const Oracle& o) {
    if (o.DesiredAmountOpen() && random_.Percent(25)) return Fill(o, Ctl::编辑框8, DesiredAmount(o));
    const int roll = random_.Below(100);
    if (roll < 22) {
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
      if (random_.Percent(25)) radio = o.Checked(Ctl::单选框5) ? Ctl::单选框5 : Ctl::单选框4;
      return Push(Make(Kind::Click, radio));
    }
    if (roll < 79) return Push(Make(Kind::Click, Ctl::按钮1));
    if (roll < 84) return Push(Make(Kind::Arrow, random_.Pick(kRadios), {}, random_.Percent(50) ? 1 : -1));
    if (roll < 89) return Push(Make(Kind::Tab, Ctl::None, {}, random_.Percent(75) ? 1 : -1));
    if (roll < 95) return Push(Make(Kind::Focus, AnyControl()));
    Push(Make(Kind::Leave));
  }

  Random random_;
  bool directed_ = false;
  int length_ = 30;
  std::deque<Action> pending_;
};

}  // namespace

void Coverage::Add(const Coverage& o) {
  sessions += o.sessions;
  actions += o.actions;
  opened += o.opened;
  accepted += o.accepted;
  amountRefused += o.amountRefused;
  yearRefused += o.yearRefused;
  doubleMessage += o.doubleMessage;
  noLoan += o.noLoan;
  negativeAmount += o.negativeAmount;
  refusedActions += o.refusedActions;
}

std::string Describe(const Action& a) {
  const std::string name(NameOf(a.control));
  switch (a.kind) {
    case Kind::Focus:
      return "Focus " + name;
    case Kind::Type:
      return "Type " + name + " " + Quote(a.text) + (a.text.empty() ? " (a click into it)" : "");
    case Kind::Backspace:
      return "Backspace " + name + " ×" + std::to_string(a.number);
    case Kind::Paste:
      return "Paste " + name + " " + Quote(a.text);
    case Kind::Clear:
      return "Clear " + name;
    case Kind::Leave:
      return "Leave";
    case Kind::Choose:
      return "Choose " + name + " item " + std::to_string(a.number);
    case Kind::Click:
      return "Click " + name;
    case Kind::Arrow:
      return "Arrow " + name + (a.number > 0 ? " +" : " ") + std::to_string(a.number);
    case Kind::Tab:
      return std::string("Tab ") + (a.number > 0 ? "+" : "") + std::to_string(a.number);
  }
  return "?";
}

std::string Describe(const Session& s) {
  std::string out = "current year " + std::to_string(s.now.year) + "\n";
  for (std::size_t i = 0; i < s.actions.size(); ++i) {
    out += "  " + std::to_string(i + 1) + ". " + Describe(s.actions[i]) + "\n";
  }
  return out;
}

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

Outcome RunRandomSession(std::uint64_t seed, Coverage* coverage) {
  Generator generator(seed);
  Outcome outcome;
  outcome.session.now = generator.Now();
  Player player(outcome.session.now);
  if (coverage != nullptr) ++coverage->sessions;
  outcome.failure = player.Start();
  for (int i = 0; i < generator.Length() && !outcome.failure; ++i) {
    outcome.session.actions.push_back(generator.Next(player.Model()));
    outcome.failure = player.Step(outcome.session.actions.back(), coverage);
    if (outcome.failure) outcome.failure->actions = outcome.session.actions.size();
  }
  return outcome;
}

Session Shrink(const Session& failing, const std::function<std::optional<Failure>(const Session&)>& replay) {
  const std::optional<Failure> first = replay(failing);
  if (!first) return failing;
  const std::string check = first->check;
  Session best = failing;
  best.actions.resize(std::min(best.actions.size(), first->actions));

  // Keeps a candidate that still fails the same way, cut after its failure.
  const auto keeps = [&](Session candidate) {
    const std::optional<Failure> f = replay(candidate);
    if (!f || f->check != check) return false;
    candidate.actions.resize(std::min(candidate.actions.size(), f->actions));
    best = std::move(candidate);
    return true;
  };

  for (bool progress = true; progress;) {
    progress = false;
    // Chunks from half the list down to single actions.
    for (std::size_t chunk = std::max<std::size_t>(best.actions.size() / 2, 1); chunk >= 1; chunk /= 2) {
      for (std::size_t at = 0; at + chunk <= best.actions.size();) {
        Session candidate = best;
        candidate.actions.erase(candidate.actions.begin() + static_cast<long>(at),
                                candidate.actions.begin() + static_cast<long>(at + chunk));
        if (keeps(std::move(candidate))) {
          progress = true;
        } else {
          at += chunk;
        }
      }
      if (chunk == 1) break;
    }
    // Shorter texts and fewer backspaces.
    for (std::size_t i = 0; i < best.actions.size(); ++i) {
      const std::u32string keys = testing_support::Decode(best.actions[i].text);
      for (std::size_t k = 0; k < keys.size(); ++k) {
        std::u32string shorter = keys;
        shorter.erase(k, 1);
        Session candidate = best;
        candidate.actions[i].text = testing_support::Encode(shorter);
        if (keeps(std::move(candidate))) {
          progress = true;
          break;
        }
      }
      if (i < best.actions.size() && best.actions[i].kind == Kind::Backspace && best.actions[i].number > 1) {
        Session candidate = best;
        candidate.actions[i].number = 1;
        if (keeps(std::move(candidate))) progress = true;
      }
    }
    if (best.now.year != 2015) {
      Session candidate = best;
      candidate.now.year = 2015;
      if (keeps(std::move(candidate))) progress = true;
    }
  }
  return best;
}

std::string Report(std::uint64_t seed, const Outcome& outcome) {
  std::string out =
      "seed " + std::to_string(seed) + " (random_sessions --seed " + std::to_string(seed) + " --sequences 1)\n";
  if (!outcome.failure) return out + "passed\n";
  out += "failed after action " + std::to_string(outcome.failure->actions) + ": " + outcome.failure->check + ": " +
         outcome.failure->detail + "\n";
  const Session shortest = Shrink(outcome.session, [](const Session& s) { return Replay(s); });
  const std::optional<Failure> again = Replay(shortest);
  out += "shortest failing session, " + std::to_string(shortest.actions.size()) + " actions, " + Describe(shortest);
  if (again) out += "  -> " + again->check + ": " + again->detail + "\n";
  return out;
}

}  // namespace random_sessions
