// A user session on the window as data: the actions, the day it runs on, and
// what a run of it found.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"
#include "tests/support/oracle.h"

namespace random_sessions {

using testing_support::Ctl;

struct Action {
  enum class Kind { Focus, Type, Backspace, Paste, Clear, Leave, Choose, Click, Arrow, Tab };
  Kind kind = Kind::Leave;
  Ctl control = Ctl::None;
  std::string text;  // keys typed or text pasted, UTF-8
  int number = 0;    // backspaces, list item, arrow or tab step
};

// One readable line, such as: Type 编辑框8 "400001".
std::string Describe(const Action& action);

struct Session {
  platform::DateTime now;
  std::vector<Action> actions;
};

std::string Describe(const Session& session);

struct Failure {
  std::size_t actions = 0;  // how many actions had run when it was seen
  std::string check;        // what disagreed, such as "编辑框15"
  std::string detail;
};

// How often the sessions reached the paths that matter.
struct Coverage {
  long sessions = 0;
  long actions = 0;
  long opened = 0;          // 编辑框8 opened by a press
  long accepted = 0;        // a desired amount gave years
  long amountRefused = 0;   // "贷款金额要小于可贷款金额"
  long yearRefused = 0;     // "请填写正确的年限"
  long doubleMessage = 0;   // one action showed two or more boxes
  long noLoan = 0;          // the press showed "不能贷款"
  long negativeAmount = 0;  // the press showed an amount below 0
  long refusedActions = 0;  // actions the user could not do
  void Add(const Coverage& other);
};

// A text in quotes, control characters escaped, for the reports.
std::string Quote(std::string_view text);

}  // namespace random_sessions
