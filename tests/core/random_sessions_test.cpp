// Random user sessions on the window, checked after every action against a
// plain model of the rules.
#include "tests/core/random_sessions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

using random_sessions::Action;
using random_sessions::Coverage;
using random_sessions::Failure;
using random_sessions::Outcome;
using random_sessions::Session;
using testing_support::Ctl;

// Clicking into the open 编辑框8 leaves 编辑框2, whose "0" is emptied on the
// way; that locks 编辑框8, and the paste that follows must find it disabled.
TEST(RandomSessions, NoPasteIntoTheBoxThatTheClickIntoItLocked) {
  using K = Action::Kind;
  const Session s{{2015, 6, 1, 12, 0, 0},
                  {{K::Type, Ctl::编辑框1, "40", 0},
                   {K::Type, Ctl::编辑框3, "1985", 0},
                   {K::Choose, Ctl::组合框3, "", 3},
                   {K::Click, Ctl::单选框4, "", 0},
                   {K::Choose, Ctl::组合框1, "", 0},
                   {K::Choose, Ctl::组合框2, "", 0},
                   {K::Type, Ctl::编辑框6, "7500", 0},
                   {K::Click, Ctl::单选框1, "", 0},
                   {K::Click, Ctl::按钮1, "", 0},
                   {K::Focus, Ctl::编辑框2, "", 0},
                   {K::Paste, Ctl::编辑框8, " ", 0}}};
  const std::optional<Failure> failure = random_sessions::Replay(s);
  EXPECT_FALSE(failure) << failure->check << ": " << failure->detail;
}

TEST(RandomSessions, WindowAgreesWithTheModelAfterEveryAction) {
  constexpr std::uint64_t kFirstSeed = 20150420;
  constexpr int kSessions = 3000;
  constexpr int kReportedFailures = 3;
  Coverage coverage;
  int failures = 0;
  for (int i = 0; i < kSessions && failures < kReportedFailures; ++i) {
    const std::uint64_t seed = kFirstSeed + static_cast<std::uint64_t>(i);
    const Outcome outcome = random_sessions::RunRandomSession(seed, &coverage);
    if (outcome.failure) {
      ++failures;
      ADD_FAILURE() << random_sessions::Report(seed, outcome);
    }
  }
  // Agreement proves little unless the sessions reach the paths where the
  // rules turn: an open desired amount, both refusals, and the odd results.
  EXPECT_GT(coverage.opened, kSessions / 10);
  EXPECT_GT(coverage.accepted, kSessions / 10);
  EXPECT_GT(coverage.amountRefused, kSessions / 20);
  EXPECT_GT(coverage.yearRefused, kSessions / 20);
  EXPECT_GT(coverage.doubleMessage, 0);
  EXPECT_GT(coverage.noLoan, 0);
  EXPECT_GT(coverage.negativeAmount, 0);
}

}  // namespace
