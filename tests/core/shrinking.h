// The search for the shortest session that still fails in the same check.
#pragma once

#include <functional>
#include <optional>

#include "tests/core/session.h"

namespace random_sessions {

// The shortest session found that still fails in the same check: the actions
// after the failure dropped, then chunks and single actions removed and the
// typed texts cut while the failure stays.
Session Shrink(const Session& failing, const std::function<std::optional<Failure>(const Session&)>& replay);

}  // namespace random_sessions
