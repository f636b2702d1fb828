#pragma once
// The strip over the advert-paid daily rewards: one node per reward that the
// player has reached and one check mark per reward claimed today.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class DailyRewardProgress : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> nodes;
  std::vector<engine::Ref<engine::GameObject>> checkes;

  // With `index` rewards claimed: node i (from 0) shows iff i <= min(index,
  // number of nodes), check mark i iff i <= index - 1.
  void ShowIndex(int index);
};
