// The search for the shortest failing session, on failures made up to order.
#include "tests/core/shrinking.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using random_sessions::Action;
using random_sessions::Failure;
using random_sessions::Session;
using testing_support::Ctl;

// The replay fails at the tenth of fourteen actions, so Shrink first drops the last four. Of the
// ten left, only the click and the choice matter, and the eight typed texts must go.
TEST(Shrink, KeepsOnlyTheActionsTheFailureNeeds) {
  // Fails once 单选框4 has been clicked and 组合框1 item 2 chosen after it.
  const auto replay = [](const Session& s) -> std::optional<Failure> {
    // Makes the order count: a choice made before the click does not fail, so the two cannot be
    // swapped or merged.
    bool clicked = false;
    for (std::size_t i = 0; i < s.actions.size(); ++i) {
      const Action& a = s.actions[i];
      if (a.kind == Action::Kind::Click && a.control == Ctl::单选框4) clicked = true;
      if (clicked && a.kind == Action::Kind::Choose && a.control == Ctl::组合框1 && a.number == 2) {
        return Failure{i + 1, "编辑框11", ""};
      }
    }
    return std::nullopt;
  };
  Session s{{2026, 6, 1, 12, 0, 0}, {}};
  for (int i = 0; i < 12; ++i) s.actions.push_back({Action::Kind::Type, Ctl::编辑框1, "123", 0});
  // The click goes in first, so the position 9 used for the choice already counts it.
  s.actions.insert(s.actions.begin() + 3, {Action::Kind::Click, Ctl::单选框4, "", 0});
  s.actions.insert(s.actions.begin() + 9, {Action::Kind::Choose, Ctl::组合框1, "", 2});

  const Session shortest = random_sessions::Shrink(s, replay);
  ASSERT_EQ(shortest.actions.size(), 2u) << random_sessions::Describe(shortest);
  EXPECT_EQ(random_sessions::Describe(shortest.actions[0]), "Click 单选框4");
  EXPECT_EQ(random_sessions::Describe(shortest.actions[1]), "Choose 组合框1 item 2");
  EXPECT_EQ(shortest.now.year, 2015);  // the plain year, since it does not matter
}

// Each round removes one key that does not matter: 123956, 23956, 3956, 956, 96, 9. Removing the
// last key would end the failure, so it stays. The session starts in 2015, which leaves the year
// step idle.
TEST(Shrink, CutsTypedTextsDownToTheKeysThatMatter) {
  const auto replay = [](const Session& s) -> std::optional<Failure> {
    for (std::size_t i = 0; i < s.actions.size(); ++i) {
      if (s.actions[i].text.find('9') != std::string::npos) return Failure{i + 1, "编辑框8", ""};
    }
    return std::nullopt;
  };
  const Session s{{2015, 6, 1, 12, 0, 0}, {{Action::Kind::Type, Ctl::编辑框8, "123956", 0}}};
  const Session shortest = random_sessions::Shrink(s, replay);
  ASSERT_EQ(shortest.actions.size(), 1u);
  EXPECT_EQ(random_sessions::Describe(shortest.actions[0]), "Type 编辑框8 \"9\"");
}

}  // namespace
