// The form's promises that every routine relies on, shown on a small layout
// of its own so that each fault has one cause.
#include "platform/form.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "loan/controls.h"
#include "tests/support/driver.h"
#include "window/layout.h"

namespace {

using platform::Binding;
using platform::ComboItem;
using platform::ControlKind;
using platform::ControlSpec;
using platform::Event;
using platform::Form;
using platform::InputKind;

// The routines are plain functions that receive nothing but the form, so their log lives at
// namespace scope and is shared by the tests, which have to clear it.
std::vector<std::string> runs;  // what the fixture's routines saw

// Writes one entry as name, text of a, text of b, list selection, r2 if checked, and focus.
// "OnA:go||-1||focus=-1" means a holds go, b is empty, nothing is selected, r2 is unchecked and no
// control has the focus. The state is read while the routine runs, so an entry shows what had
// already been stored by then.
void Record(Form& form, std::string_view who) {
  runs.push_back(std::string(who) + ":" + form.Text("a") + "|" + form.Text("b") + "|" +
                 std::to_string(form.Selection("list")) + "|" + (form.IsChecked("r2") ? "r2" : "") +
                 "|focus=" + std::to_string(form.Focus()));
}

void OnA(Form& form) {
  Record(form, "OnA");
  // Only the text go triggers the nested write, so the other tests can edit a without OnB entries
  // appearing. The closing entry shows whether OnB ran inside this routine or after it.
  if (form.Text("a") == "go") form.SetText("b", "from a");
  runs.push_back("OnA ends");
}
void OnB(Form& form) { Record(form, "OnB"); }
void OnALost(Form& form) { Record(form, "OnALost"); }
void OnList(Form& form) { Record(form, "OnList"); }
void OnR1(Form& form) { Record(form, "OnR1"); }
void OnR2(Form& form) { Record(form, "OnR2"); }
void OnCreated(Form& form) { Record(form, "OnCreated"); }

ControlSpec Make(std::string_view name, ControlKind kind, int tab, std::string_view container = {}) {
  ControlSpec spec;
  spec.name = name;
  spec.kind = kind;
  spec.tabOrder = tab;
  spec.container = container;
  return spec;
}

// The values differ from the positions 0 to 2, so returning an index in place of a value would be
// noticed.
constexpr std::array<ComboItem, 3> kItems{{{"x", 10}, {"y", 20}, {"z", 30}}};

// r3 sits alone in a second group, to show that checking a button in g1 leaves other groups
// untouched. Only a is a whole-number box, so only a is rewritten on leaving.
std::array<ControlSpec, 8> FixtureControls() {
  ControlSpec a = Make("a", ControlKind::EditBox, 1);
  a.input = InputKind::WholeNumber;
  a.maxLength = 4;
  ControlSpec list = Make("list", ControlKind::ComboBox, 3);
  list.items = kItems;
  return {a,
          Make("b", ControlKind::EditBox, 2),
          list,
          Make("r1", ControlKind::RadioBox, 4, "g1"),
          Make("r2", ControlKind::RadioBox, 5, "g1"),
          Make("r3", ControlKind::RadioBox, 6, "g2"),
          Make("g1", ControlKind::GroupBox, platform::kNoTabStop),
          Make("g2", ControlKind::GroupBox, platform::kNoTabStop)};
}

// Objects at namespace scope in one source file are initialised in the order written, so both
// arrays have to stay above kLayout, which is built from them.
const std::array<ControlSpec, 8> kControls = FixtureControls();
// r3 has no binding, so clicking it changes its state without adding an entry to the log.
const std::array<Binding, 7> kBindings{{
    {platform::kWindow, Event::Created, "OnCreated", &OnCreated},
    {"a", Event::ContentChanged, "OnA", &OnA},
    {"a", Event::LostFocus, "OnALost", &OnALost},
    {"b", Event::ContentChanged, "OnB", &OnB},
    {"list", Event::ItemSelected, "OnList", &OnList},
    {"r1", Event::Clicked, "OnR1", &OnR1},
    {"r2", Event::Clicked, "OnR2", &OnR2},
}};
const platform::Layout kLayout{{"fixture", 100, 100}, kControls, kBindings};

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first clearing drops what an earlier test logged, the second drops the OnCreated entry,
    // so each fixture test starts from an empty log on a created form.
    runs.clear();
    form.Create();
    runs.clear();
  }
  int Index(std::string_view name) const { return form.IndexOf(name); }

  // Members are built in the order declared, and the form is given the host, so the host has to
  // come first.
  testing_support::TestHost host;
  Form form{kLayout, host};
};

// Text written before Create is stored silently, and OnCreated then finds the 1 already in a.
TEST(FormDelivery, NothingRunsBeforeCreated) {
  runs.clear();
  testing_support::TestHost host;
  Form form(kLayout, host);
  form.SetText("a", "1");
  EXPECT_TRUE(runs.empty());
  form.Create();
  EXPECT_EQ(runs, std::vector<std::string>{"OnCreated:1||-1||focus=-1"});
}

// Four writes give four runs, although one repeats the text, one goes to a disabled box and one
// appends nothing. Routines count on this, so a write must not be skipped because the text stays
// the same.
TEST_F(FormTest, EveryContentWriteFiresOnceEvenUnchangedOrDisabled) {
  form.SetText("b", "same");
  form.SetText("b", "same");
  form.SetDisabled("b", true);
  form.SetText("b", "same");
  form.AppendEditText("b", "");
  EXPECT_EQ(runs.size(), 4u);
}

// A selection set by a routine is silent, whereas the same choice made by the user queues OnList.
TEST_F(FormTest, StateWritesFireNothing) {
  form.SetDisabled("a", true);
  form.SetBackground("a", platform::kGrey);
  form.SetSelection("list", 1);
  EXPECT_TRUE(runs.empty());
}

// Positions below -1 become -1, meaning no selection, and those past the end become the last item,
// here 2. Reading an item's value does not clamp: position 3 gives -1, not the 30 of the last
// item.
TEST_F(FormTest, SelectionByRoutineIsClamped) {
  struct Case {
    int wanted;
    int kept;
  } cases[] = {{-5, -1}, {-1, -1}, {0, 0}, {2, 2}, {3, 2}, {1000, 2}};
  for (const Case& c : cases) {
    form.SetSelection("list", c.wanted);
    EXPECT_EQ(form.Selection("list"), c.kept) << c.wanted;
  }
  EXPECT_EQ(form.GetComboItemValue("list", -1), -1);
  EXPECT_EQ(form.GetComboItemValue("list", 1), 20);
  EXPECT_EQ(form.GetComboItemValue("list", 3), -1);
}

// SetText returns only after the routine it triggers has finished, so OnB's entry falls before
// "OnA ends". A routine that writes a control has to expect the form to have changed by the next
// line.
TEST_F(FormTest, NestedWriteRunsToItsEndBeforeTheWriterGoesOn) {
  form.EditByUser(Index("a"), "go");
  EXPECT_EQ(runs, (std::vector<std::string>{"OnA:go||-1||focus=-1", "OnB:go|from a|-1||focus=-1", "OnA ends"}));
}

// Because the selection is stored at once while the event waits, a queued routine sees the
// selection as it stands on delivery. Both choices of item 2 keep their own event; equal ones are
// not merged.
TEST_F(FormTest, ChoiceIsStoredAtOnceAndItsEventQueued) {
  form.ChooseByUser(Index("list"), 2);
  EXPECT_EQ(form.Selection("list"), 2);
  EXPECT_TRUE(runs.empty());
  EXPECT_TRUE(form.HasQueued());
  form.ChooseByUser(Index("list"), 2);  // the item already shown counts too
  form.DeliverQueued();
  EXPECT_EQ(runs, (std::vector<std::string>{"OnList:||2||focus=-1", "OnList:||2||focus=-1"}));
  EXPECT_FALSE(form.HasQueued());
}

// Checking r2 clears only its own group, and the second click runs OnR2 again although nothing
// changes.
TEST_F(FormTest, RadioClickChecksWithinItsGroupAndFiresAlsoWhenChecked) {
  form.ClickByUser(Index("r3"));
  form.ClickByUser(Index("r2"));
  EXPECT_TRUE(form.IsChecked("r3")) << "another group is left alone";
  EXPECT_FALSE(form.IsChecked("r1"));
  form.ClickByUser(Index("r2"));
  EXPECT_EQ(runs, (std::vector<std::string>{"OnR2:||-1|r2|focus=-1", "OnR2:||-1|r2|focus=-1"}));
}

// The entry still shows the focus on r1 while r2 is already checked, so a routine run by an arrow
// key sees the old focus. The next arrow wraps from r2 back to r1 within g1 and does not go on to
// r3.
TEST_F(FormTest, ArrowChecksAndFiresBeforeTheFocusMoves) {
  form.FocusChangedTo(Index("r1"));
  form.ArrowByUser(Index("r1"), +1);
  EXPECT_EQ(runs, std::vector<std::string>{"OnR2:||-1|r2|focus=" + std::to_string(Index("r1"))});
  EXPECT_EQ(form.Focus(), Index("r2"));
  runs.clear();
  form.ArrowByUser(Index("r2"), +1);  // wraps around
  EXPECT_TRUE(form.IsChecked("r1"));
  EXPECT_FALSE(form.IsChecked("r2"));
  EXPECT_EQ(form.Focus(), Index("r1"));
}

// Only a click or an arrow checks a radio box; receiving the focus, from a routine or from the
// user, leaves it unchecked.
TEST_F(FormTest, FocusMovesOntoARadioBoxCheckNothing) {
  form.SetControlFocus("r2");
  form.FocusChangedTo(Index("r1"));
  EXPECT_FALSE(form.IsChecked("r1"));
  EXPECT_FALSE(form.IsChecked("r2"));
  EXPECT_TRUE(runs.empty());
}

// The rewrite comes first and runs OnA, and only then does OnALost run, so that routine sees the
// final text. 12 is already in its final form and runs OnALost alone. 1e3 is cut to 1, not read as
// 1000.
TEST_F(FormTest, LeavingAWholeNumberBoxRewritesOnlyAChangedText) {
  struct Case {
    const char* typed;
    const char* left;
    std::vector<std::string> runs;
  } cases[] = {
      {"12", "12", {"OnALost:12||-1||focus=-1"}},
      {"0", "", {"OnA:||-1||focus=-1", "OnA ends", "OnALost:||-1||focus=-1"}},
      {"-0", "", {"OnA:||-1||focus=-1", "OnA ends", "OnALost:||-1||focus=-1"}},
      {"0200", "200", {"OnA:200||-1||focus=-1", "OnA ends", "OnALost:200||-1||focus=-1"}},
      {"1e3", "1", {"OnA:1||-1||focus=-1", "OnA ends", "OnALost:1||-1||focus=-1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    form.FocusChangedTo(Index("a"));
    form.EditByUser(Index("a"), c.typed);
    // Drops the entries made by the edit itself, leaving those caused by losing the focus.
    runs.clear();
    form.FocusChangedTo(platform::kNoControl);
    EXPECT_EQ(form.Text("a"), c.left);
    EXPECT_EQ(runs, c.runs);
  }
}

// Opening the box counts as leaving a: 007 is rewritten to 7 and OnALost runs, even though the
// focus comes back afterwards. A routine that shows a message can therefore set off other
// routines.
TEST_F(FormTest, MessageBoxTakesTheFocusAndGivesItBack) {
  form.FocusChangedTo(Index("a"));
  form.EditByUser(Index("a"), "007");
  runs.clear();
  // Called while the message box is open, the only moment at which the missing focus can be seen.
  host.whileBoxOpen = [&](std::string_view) { EXPECT_EQ(form.Focus(), platform::kNoControl); };
  form.ShowMessageBox("hello");
  EXPECT_EQ(form.Text("a"), "7");
  EXPECT_EQ(runs.back(), "OnALost:7||-1||focus=-1");
  EXPECT_EQ(form.Focus(), Index("a"));
}

// The window's tab cycles: equal tab orders take the later control first,
// disabled controls drop out.
TEST(WindowTabCycle, AtStartAndWithEveryControlEnabled) {
  using namespace loan;
  // At the start 编辑框2, 编辑框4, 编辑框5, 编辑框8 and the lists other than 组合框3 are missing because they are
  // disabled. Once enabled they appear at their own places. Being enabled is not enough in itself:
  // 编辑框7 stays out of the cycle even then.
  testing_support::Driver d;
  auto names = [&] {
    std::vector<std::string_view> out;
    for (int i : d.form().TabCycle()) out.push_back(d.form().Spec(i).name);
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string_view>{单选框2, 编辑框17, 单选框1, 单选框3, 编辑框1, 编辑框3, 组合框3,
                                                    单选框4, 单选框5, 编辑框6, 按钮1}));
  EXPECT_EQ(d.form().Focus(), d.Index(单选框2));
  for (int i = 0; i < d.form().ControlCount(); ++i) d.form().SetDisabled(d.form().Spec(i).name, false);
  EXPECT_EQ(names(), (std::vector<std::string_view>{单选框2, 编辑框17, 单选框1, 单选框3, 编辑框1, 编辑框3, 编辑框4,
                                                    组合框3, 编辑框2, 编辑框8, 单选框4, 组合框1, 组合框2, 单选框5,
                                                    组合框4, 组合框5, 编辑框5, 编辑框6, 按钮1}));
  // Stepping past either end wraps around to the other.
  EXPECT_EQ(d.form().NextInTabCycle(d.Index(按钮1), +1), d.Index(单选框2));
  EXPECT_EQ(d.form().NextInTabCycle(d.Index(单选框2), -1), d.Index(按钮1));
}

// A routine can disable the control that has the focus (an input change
// locks 编辑框8); Tab then goes on from where that control stood.
TEST(WindowTabCycle, FromAControlThatDroppedOut) {
  using namespace loan;
  testing_support::Driver d;
  // The form is as it starts, so the controls in the from column are disabled. Going back from
  // 编辑框8, the neighbouring 编辑框2 is disabled too and is skipped, which leads to 组合框3.
  struct Case {
    std::string_view from;
    int step;
    std::string_view to;
  } cases[] = {
      {编辑框8, +1, 单选框4}, {编辑框8, -1, 组合框3}, {编辑框5, +1, 编辑框6},
      {编辑框5, -1, 单选框5}, {编辑框4, +1, 组合框3}, {编辑框2, -1, 组合框3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + (c.step > 0 ? " Tab" : " Shift+Tab"));
    EXPECT_EQ(d.form().NextInTabCycle(d.Index(c.from), c.step), d.Index(c.to));
  }
}

// The user stops at a box's own maximum, or where the edit control stops a
// box without one; what a routine writes is kept whole.
TEST(WindowInputLimit, TypingAndPastingStopThereRoutineWritesDoNot) {
  using namespace loan;
  const std::string tooLong(platform::kEditInputLimit + 10, '7');
  struct Case {
    std::string_view box;
    std::size_t most;
  } cases[] = {{编辑框17, platform::kEditInputLimit}, {编辑框1, 5}, {编辑框6, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box));
    testing_support::Driver d;
    // Emptied first, so that the whole limit is free for the paste.
    ASSERT_TRUE(d.Clear(c.box));
    ASSERT_TRUE(d.Paste(c.box, tooLong));
    // Text that is too long is cut to its first characters, not refused as a whole.
    EXPECT_EQ(d.Text(c.box), tooLong.substr(0, c.most));
    // With the box full, the step still counts as carried out, but the text stays as it was.
    ASSERT_TRUE(d.Type(c.box, "8"));
    EXPECT_EQ(d.Text(c.box), tooLong.substr(0, c.most));
  }
  testing_support::Driver d;
  // SetText bypasses the limit, so text written by a routine can be longer than anything the user
  // could enter.
  d.form().SetText(编辑框17, tooLong);
  EXPECT_EQ(d.Text(编辑框17), tooLong);
}

}  // namespace
