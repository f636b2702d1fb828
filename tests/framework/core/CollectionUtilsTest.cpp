/*
 * Checks inserting into a vector by index and shuffling it. The insertion table covers both ends
 * of the valid range, 0 to the size, and the index just beyond each end. The shuffle runs twice
 * from one seed of the engine's random source, so equal orders show that it draws from there.
 */
#include "framework/core/CollectionUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/core/Random.h"

using KIT::Utils::CollectionUtils;

namespace {

class Collections : public testing_support::RuntimeTest {};

TEST_F(Collections, InsertAtPlacesTheItemOrRefusesTheIndex) {
  struct Case {
    int index;
    std::vector<int> expected;  // empty: refused
  };
  const Case cases[] = {
      {0, {9, 1, 2, 3}}, {1, {1, 9, 2, 3}}, {3, {1, 2, 3, 9}}, {-1, {}}, {4, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    std::vector<int> items{1, 2, 3};
    if (c.expected.empty()) {
      try {
        CollectionUtils::InsertAt(items, c.index, 9);
        ADD_FAILURE() << "accepted";
      } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Index is out of range.");
      }
      // A refused insert must also leave the items as they were.
      EXPECT_EQ(items, (std::vector<int>{1, 2, 3}));
    } else {
      CollectionUtils::InsertAt(items, c.index, 9);
      EXPECT_EQ(items, c.expected);
    }
  }
}

TEST_F(Collections, ShuffleKeepsTheItemsAndFollowsTheGamesRandomSource) {
  std::vector<int> items(20);
  for (int i = 0; i < 20; ++i) items[i] = i;
  engine::Random::InitState(7);
  auto first = items;
  CollectionUtils::Shuffle(first);
  engine::Random::InitState(7);
  auto second = items;
  CollectionUtils::Shuffle(second);
  EXPECT_EQ(first, second);
  // The seed is fixed, so this outcome does not vary between runs.
  EXPECT_NE(first, items);
  std::sort(first.begin(), first.end());
  EXPECT_EQ(first, items);

  // One item has no other order to take.
  std::vector<int> one{5};
  CollectionUtils::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{5});
}

}  // namespace
