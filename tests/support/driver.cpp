/*
 * Plays the user for a platform::Form without a real window: keys, clicks, pastes and focus moves
 * become calls on the form, and the form reports back to a TestHost. The host records messages
 * and, while tracing is on, a trace of routine runs and text writes, which the filter and the free
 * functions cut down for comparison. Actions go through Focus() first, so leaving the previous
 * control has its effects before the new one is used. A false result means that the user could not
 * have carried the action through.
 */
#include "tests/support/driver.h"

#include <algorithm>
#include <iterator>
#include <ostream>
#include <stdexcept>

#include "platform/whole_number.h"
#include "window/layout.h"

namespace testing_support {

using platform::ControlKind;
using platform::kNoControl;

// The unused text stays empty, so that RunsOf() can find runs by comparing whole entries with a
// fresh one.
TraceEntry RoutineRun(std::string_view routine) { return {TraceEntry::Kind::RoutineRun, std::string(routine), {}}; }

TraceEntry TextWrite(std::string_view control, std::string_view text) {
  return {TraceEntry::Kind::TextWrite, std::string(control), std::string(text)};
}

TraceEntry Message(std::string_view text) { return {TraceEntry::Kind::Message, {}, std::string(text)}; }

// Gives failed comparisons a readable form, for example: write 编辑框2="0".
std::ostream& operator<<(std::ostream& out, const TraceEntry& entry) {
  switch (entry.kind) {
    case TraceEntry::Kind::RoutineRun:
      return out << "run " << entry.name;
    case TraceEntry::Kind::TextWrite:
      return out << "write " << entry.name << "=\"" << entry.text << '"';
    case TraceEntry::Kind::Message:
      return out << "message \"" << entry.text << '"';
  }
  return out;
}

// The calls return the filter itself, so they can be chained, and each adds to what is kept.
TraceFilter& TraceFilter::AllRoutines() {
  allRoutines_ = true;
  return *this;
}

// The filter stores views and not copies, so the names must outlive it, as string literals do. The
// same holds for Writes().
TraceFilter& TraceFilter::Routines(std::initializer_list<std::string_view> names) {
  routines_.insert(routines_.end(), names);
  return *this;
}

TraceFilter& TraceFilter::Writes(std::initializer_list<std::string_view> controls) {
  controls_.insert(controls_.end(), controls);
  return *this;
}

TraceFilter& TraceFilter::Messages() {
  messages_ = true;
  return *this;
}

// The entry's name is a routine or a control depending on its kind, so each kind looks in its own
// list. Messages have no name and are kept all or not at all.
bool TraceFilter::Keeps(const TraceEntry& entry) const {
  const auto named = [&](const std::vector<std::string_view>& names) {
    return std::find(names.begin(), names.end(), entry.name) != names.end();
  };
  switch (entry.kind) {
    case TraceEntry::Kind::RoutineRun:
      return allRoutines_ || named(routines_);
    case TraceEntry::Kind::TextWrite:
      return named(controls_);
    case TraceEntry::Kind::Message:
      return messages_;
  }
  return false;
}

Trace Only(const Trace& trace, const TraceFilter& filter) {
  Trace kept;
  std::copy_if(trace.begin(), trace.end(), std::back_inserter(kept),
               [&](const TraceEntry& entry) { return filter.Keeps(entry); });
  return kept;
}

// Gives the texts in the order written, repeats included, so a double write shows as two equal
// items.
std::vector<std::string> WritesTo(const Trace& trace, std::string_view control) {
  std::vector<std::string> texts;
  for (const TraceEntry& entry : trace) {
    if (entry.kind == TraceEntry::Kind::TextWrite && entry.name == control) texts.push_back(entry.text);
  }
  return texts;
}

// Counts nested runs too, since RoutineStarted() records a run at whatever depth it starts.
int RunsOf(const Trace& trace, std::string_view routine) {
  return static_cast<int>(std::count(trace.begin(), trace.end(), RoutineRun(routine)));
}

// The message is stored even without tracing, because Driver::Focus() compares the number of
// messages. The callback comes last, so it finds the message recorded and whatever it sets off
// follows it in the trace.
void TestHost::ShowMessageBox(std::string_view text) {
  messages.emplace_back(text);
  if (tracing) trace.push_back(Message(text));
  if (whileBoxOpen) whileBoxOpen(text);
}

// The form pointer stays null until the Driver's constructor has built the form, so earlier
// changes are passed over. The text is read at once, so the entry keeps the value of this write
// even if another follows.
void TestHost::ControlChanged(int control, platform::Property what) {
  if (!tracing || what != platform::Property::Text || form == nullptr) return;
  trace.push_back(TextWrite(form->Spec(control).name, form->State(control).text));
}

void TestHost::RoutineStarted(std::string_view routine, int depth) {
  if (depth > deepestNesting) deepestNesting = depth;
  if (tracing) trace.push_back(RoutineRun(routine));
}

void TestHost::RoutineEnded(std::string_view, int) {}

// Lets lengths be counted in characters, as the input limits are. Expects well-formed UTF-8; a
// sequence cut off at the end of the text is read only as far as it goes.
std::u32string Decode(std::string_view utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. For "１", the bytes EF BC 91, this gives 0xF, then 0x3FC and at last 0xFF11.
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + k < utf8.size(); ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
    out.push_back(c);
    i += length;
  }
  return out;
}

// The reverse of Decode(). The limits are what one, two and three bytes can hold: 7, 11 and 16
// bits.
std::string Encode(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

// The host gets its clock before the form is built on it, and its form pointer before Create(), so
// that text written during creation can be traced. The first control in tab order then takes the
// focus, as in a window just opened.
Driver::Driver(platform::DateTime now) {
  host_.now = now;
  form_ = std::make_unique<platform::Form>(window::BuiltInLayout(), host_);
  host_.form = form_.get();
  form_->Create();
  form_->FocusChangedTo(form_->FirstInTabOrder());
}

// Throws instead of returning false, so a misspelt name in a test is not taken for a control that
// cannot be used.
int Driver::Index(std::string_view control) const {
  const int index = form_->IndexOf(control);
  if (index == kNoControl) throw std::invalid_argument("no control " + std::string(control));
  return index;
}

bool Driver::Usable(int control) const { return !form_->State(control).disabled; }

bool Driver::Focus(std::string_view control) {
  const int index = Index(control);
  if (!Usable(index) || form_->Spec(index).tabOrder == platform::kNoTabStop) return false;
  // Leaving the old control can run a routine that opens a message, moves the focus or disables
  // controls; a higher count afterwards tells of the message.
  const std::size_t boxes = host_.messages.size();
  form_->FocusChangedTo(index);
  // A box that opened on the way swallowed the rest of the click, and what
  // leaving the last box set off may have locked this one.
  return host_.messages.size() == boxes && form_->Focus() == index && Usable(index);
}

// False means that the box takes no keys at all; a key that is merely swallowed returns true.
// Edits happen at the end of the text, as there is no caret here.
bool Driver::Key(int control, char32_t key) {
  const platform::ControlSpec& spec = form_->Spec(control);
  if (spec.kind != ControlKind::EditBox || spec.input == platform::InputKind::ReadOnly) return false;
  std::u32string text = Decode(form_->State(control).text);
  // Backspace is put to this filter as well, before it is handled below.
  if (spec.input == platform::InputKind::WholeNumber && !platform::AcceptsTypedCharacter(key)) return true;
  if (key == U'\b') {
    if (text.empty()) return true;  // nothing changes, nothing fires
    text.pop_back();
  } else if (key < 0x20) {
    return true;  // other control keys do not change the text
  } else {
    if (static_cast<int>(text.size()) >= platform::MaxInputLength(spec)) return true;
    text.push_back(key);
  }
  form_->EditByUser(control, Encode(text));
  return true;
}

bool Driver::Type(std::string_view control, std::u32string_view keys) {
  if (!Focus(control)) return false;
  const int index = Index(control);
  for (char32_t key : keys) {
    // Checked before each key, since the routine run by the last one may have moved the focus or
    // locked the box. The keys already sent stay in the text.
    if (form_->Focus() != index || !Usable(index)) return false;
    Key(index, key);
  }
  return true;
}

bool Driver::Type(std::string_view control, std::string_view utf8Keys) { return Type(control, Decode(utf8Keys)); }

bool Driver::Backspace(std::string_view control, int times) {
  return Type(control, std::u32string(static_cast<std::size_t>(times), U'\b'));
}

bool Driver::Paste(std::string_view control, std::string_view text) {
  if (!Focus(control)) return false;
  const int index = Index(control);
  const platform::ControlSpec& spec = form_->Spec(index);
  if (spec.kind != ControlKind::EditBox) return true;  // nothing to paste into
  if (spec.input == platform::InputKind::ReadOnly) return false;
  // A paste is not filtered, but the length limit still holds.
  std::u32string now = Decode(form_->State(index).text) + Decode(text);
  const auto most = static_cast<std::size_t>(platform::MaxInputLength(spec));
  // Cuts from the end: "1" with "23456" pasted into a box of five becomes "12345".
  if (now.size() > most) now.resize(most);
  // A paste into a full box changes nothing, so it must not fire a change.
  if (Encode(now) == form_->State(index).text) return true;
  form_->EditByUser(index, Encode(now));
  return true;
}

// Empties the box in a single edit, where Backspace() would fire once for each character.
bool Driver::Clear(std::string_view control) {
  if (!Focus(control)) return false;
  const int index = Index(control);
  if (form_->Spec(index).kind != ControlKind::EditBox || form_->State(index).text.empty()) return true;
  form_->EditByUser(index, "");
  return true;
}

void Driver::Leave() { form_->FocusChangedTo(kNoControl); }

bool Driver::Choose(std::string_view control, int item) {
  if (!Focus(control)) return false;
  form_->ChooseByUser(Index(control), item);
  // Carries out what the choice left queued, so the caller sees its effects on return.
  form_->DeliverQueued();
  return true;
}

// The focus moves first, as with a mouse: if leaving the last box opens a message, the click is
// lost and the result is false.
bool Driver::Click(std::string_view control) {
  if (!Focus(control)) return false;
  form_->ClickByUser(Index(control));
  return true;
}

// A control that already has the focus is not focused again.
bool Driver::Arrow(std::string_view control, int step) {
  if (form_->Focus() != Index(control) && !Focus(control)) return false;
  form_->ArrowByUser(Index(control), step);
  return true;
}

void Driver::Tab(int step) { form_->FocusChangedTo(form_->NextInTabCycle(form_->Focus(), step)); }

// Leaving at the end sets off what the loss of focus does to the new text. Leave() reports
// nothing, so a refusal at that point shows in the host's messages and not in the result.
bool Driver::Fill(std::string_view control, std::string_view utf8) {
  if (!Clear(control) || !Type(control, utf8)) return false;
  Leave();
  return true;
}

// The steps run in this order and stop at the first that fails, leaving the earlier entries in
// place.
bool Driver::FillNewHouse(std::string_view base, std::string_view birthYear, int retirement, std::string_view price) {
  return Fill("编辑框1", base) && Fill("编辑框3", birthYear) && Choose("组合框3", retirement) && Click("单选框4") &&
         Choose("组合框1", 0) && Choose("组合框2", 0) && Fill("编辑框6", price);
}

}  // namespace testing_support
