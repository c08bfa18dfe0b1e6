// Plays a session on the window, through the test driver, and on the model
// side by side, and compares the two after every action.
#pragma once

#include <optional>

#include "tests/core/session.h"
#include "tests/support/driver.h"
#include "tests/support/oracle.h"

namespace random_sessions {

// Both sides of one session, stepped together.
class Player {
 public:
  explicit Player(platform::DateTime now);

  const testing_support::Oracle& Model() const { return o_; }

  // The first disagreement after start-up, or after the action.
  std::optional<Failure> Start();
  std::optional<Failure> Step(const Action& a, Coverage* coverage);

 private:
  void Count(const Action& a, bool did, std::size_t before, Coverage& c) const;

  testing_support::Driver d_;
  testing_support::Oracle o_;
  int boxes_ = 0;
};

// Plays a session on a fresh window and a fresh model; the first
// disagreement, if any.
std::optional<Failure> Replay(const Session& session, Coverage* coverage = nullptr);

}  // namespace random_sessions
