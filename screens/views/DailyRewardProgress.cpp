/*
 * Switches nodes and check marks by the count of claimed rewards: with index 2 and five of each,
 * nodes 0 to 2 and marks 0 and 1 show.
 */
#include "screens/views/DailyRewardProgress.h"

#include <algorithm>

#include "engine/core/GameObject.h"

void DailyRewardProgress::ShowIndex(int index) {
  const int reached = std::min(index, static_cast<int>(nodes.size()));
  for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
    if (engine::GameObject* node = nodes[i].get()) node->SetActive(i <= reached);
  }
  for (int i = 0; i < static_cast<int>(checkes.size()); ++i) {
    if (engine::GameObject* check = checkes[i].get()) check->SetActive(i <= index - 1);
  }
}
