// Random user sessions played on the window through the test driver and on
// the model side by side, compared after every action.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tests/core/session.h"
#include "tests/core/session_player.h"
#include "tests/core/shrinking.h"

namespace random_sessions {

// Makes up a session of some thirty actions from the seed, choosing each
// action from the state the model is in, and plays it.
struct Outcome {
  Session session;
  std::optional<Failure> failure;
};
Outcome RunRandomSession(std::uint64_t seed, Coverage* coverage = nullptr);

// The seed, the failure and the shortest action list, for a test log.
std::string Report(std::uint64_t seed, const Outcome& outcome);

}  // namespace random_sessions
