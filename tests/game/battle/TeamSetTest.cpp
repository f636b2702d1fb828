/*
 * Replays short lists of adds and removes on a TeamSet and compares the order of its items and its
 * count with the expected list. The sign of a number picks the operation, so the items themselves
 * must be positive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/battle/TeamSet.h"

namespace {

using Game::Battle::TeamSet;
using Items = std::vector<int>;

struct Case {
  const char* name;
  std::vector<int> ops;  // positive: add, negative: remove
  Items expected;
};

class TeamSetOrder : public ::testing::TestWithParam<Case> {};

// Freed places work as a stack. After 1, 2, 3, 4, -2, -4 the places 1 and 3 are free: 5 takes
// place 3, 6 takes place 1, giving 1, 6, 3, 5.
TEST_P(TeamSetOrder, FollowsAddingWithFreedPlacesReusedLatestFirst) {
  TeamSet<int> set;
  for (int op : GetParam().ops) {
    if (op > 0)
      set.Add(op);
    else
      set.Remove(-op);
  }
  EXPECT_EQ(set.Items(), GetParam().expected);
  EXPECT_EQ(set.Count(), static_cast<int>(GetParam().expected.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TeamSetOrder,
    ::testing::Values(Case{"plain", {1, 2, 3}, {1, 2, 3}},
                      Case{"removal keeps the others in place", {1, 2, 3, -2}, {1, 3}},
                      Case{"freed place is reused", {1, 2, 3, -2, 4}, {1, 4, 3}},
                      // a merge removes two and adds one: the newer one takes the place freed last
                      Case{"latest freed first", {1, 2, 3, 4, -2, -4, 5}, {1, 3, 5}},
                      Case{"two freed, two added", {1, 2, 3, 4, -2, -4, 5, 6}, {1, 6, 3, 5}},
                      Case{"all freed then refilled", {1, 2, -1, -2, 3, 4, 5}, {4, 3, 5}},
                      Case{"duplicate add ignored", {1, 1, 2}, {1, 2}},
                      Case{"removing a stranger changes nothing", {1, 2, -7, 3}, {1, 2, 3}}),
    [](const auto& info) {
      // Test names may not contain spaces or punctuation, so these become underscores.
      std::string n = info.param.name;
      for (auto& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

}  // namespace
