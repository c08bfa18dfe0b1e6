/*
 * Turns actions and whole sessions into readable report text, and adds up coverage tallies. A
 * session becomes its current year followed by one numbered line per action, and typed or pasted
 * text goes through Quote so that control characters stay visible.
 */
#include "tests/core/session.h"

#include <cstdio>

namespace random_sessions {

using testing_support::NameOf;
using Kind = Action::Kind;

std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    // Backspace is 0x08, so it has to be caught before the general test for control characters,
    // which would write it as \x08.
    if (c == '\b') {
      out += "\\b";
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      // The unsigned comparison lets UTF-8 bytes from 0x80 up through unchanged. A tab becomes
      // \x09, four characters and a terminator.
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
      out += hex;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// A new counter needs its line here too, or summed totals lose it.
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

}  // namespace random_sessions
