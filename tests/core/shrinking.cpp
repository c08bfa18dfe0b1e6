/*
 * Shrinks a failing session greedily: each candidate is replayed and replaces the best so far only
 * if it fails in the same check as the first replay. Cuts to the action list, the typed texts, the
 * backspace counts and the year repeat until a full round changes nothing, because one cut can
 * make another possible. The replay must give the same answer each time for the same session.
 */
#include "tests/core/shrinking.h"

#include <algorithm>
#include <string>

#include "tests/support/driver.h"

namespace random_sessions {

using Kind = Action::Kind;

Session Shrink(const Session& failing, const std::function<std::optional<Failure>(const Session&)>& replay) {
  const std::optional<Failure> first = replay(failing);
  if (!first) return failing;
  const std::string check = first->check;
  Session best = failing;
  // The failure's count includes the failing action; the minimum keeps resize from ever
  // lengthening the list.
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
          // Moves on only after a refusal: after a cut, the next actions have already slid into
          // this position.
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
          // The remaining indices belong to the old text, so the next key is tried in the next
          // round.
          break;
        }
      }
      // An accepted text cut may also have shortened the list, so the index is checked again.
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

}  // namespace random_sessions
