/*
 * Plays one session made up from a seed and turns its outcome into log text. The generator picks
 * an action from the state of the player's model, the action is recorded and then played, and the
 * first failure ends the session. Report shortens that recording by replaying it.
 */
#include "tests/core/random_sessions.h"

#include "tests/core/session_generator.h"

namespace random_sessions {

Outcome RunRandomSession(std::uint64_t seed, Coverage* coverage) {
  Generator generator(seed);
  Outcome outcome;
  outcome.session.now = generator.Now();
  Player player(outcome.session.now);
  if (coverage != nullptr) ++coverage->sessions;
  outcome.failure = player.Start();
  for (int i = 0; i < generator.Length() && !outcome.failure; ++i) {
    // Recorded before it is played, so the failing action is part of the session and the list's
    // size is its number.
    outcome.session.actions.push_back(generator.Next(player.Model()));
    outcome.failure = player.Step(outcome.session.actions.back(), coverage);
    if (outcome.failure) outcome.failure->actions = outcome.session.actions.size();
  }
  return outcome;
}

std::string Report(std::uint64_t seed, const Outcome& outcome) {
  std::string out =
      "seed " + std::to_string(seed) + " (random_sessions --seed " + std::to_string(seed) + " --sequences 1)\n";
  if (!outcome.failure) return out + "passed\n";
  out += "failed after action " + std::to_string(outcome.failure->actions) + ": " + outcome.failure->check + ": " +
         outcome.failure->detail + "\n";
  const Session shortest = Shrink(outcome.session, [](const Session& s) { return Replay(s); });
  // The shortened session is replayed because it may fail at another check than the full one.
  const std::optional<Failure> again = Replay(shortest);
  out += "shortest failing session, " + std::to_string(shortest.actions.size()) + " actions, " + Describe(shortest);
  if (again) out += "  -> " + again->check + ": " + again->detail + "\n";
  return out;
}

}  // namespace random_sessions
