// The secret box of the level manager: four drawn fighters of low tiers,
// shown as boxes on up to four random free player cells one after another;
// as each box opens the HUD creates its fighter in that cell.
#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/tween/Tween.h"
#include "game/battle/NewCharacter.h"
#include "game/battle/NewGameManager.h"
#include "game/data/GameData.h"

namespace Game::Battle {
namespace {

using KIT::Template::Scripts::GameData;

// The length of this table also sets how many ids every later box draws, since
// GetListCharacterIdGacha loops over it even when the tiers come from rolls.
constexpr std::array<int, 4> kFirstBoxTiers{0, 1, 1, 2};
constexpr const char* kBoxClip = "Spawn";
constexpr float kBoxBelowCentre = 0.25f;

// 86 % tier 0, 13 % tier 1, 1 % tier 2 for a roll of 0 to 99.
int TierOfRoll(int roll) { return roll < 86 ? 0 : (roll < 99 ? 1 : 2); }

}  // namespace

// The UI block raised here is released on one of two paths: at once when no cell is free, or in
// the delayed callback of the last box.
engine::Task<> NewGameManager::HandleGachaCharacter() {
  const engine::Ref<NewGameManager> self(this);
  OnBlockUI.Invoke(true);
  const std::vector<int> ids = GetListCharacterIdGacha();
  const std::vector<Cell> cells = GetRandomEmptyPlayerCells(static_cast<int>(ids.size()));
  if (cells.empty()) {
    OnBlockUI.Invoke(false);
    co_return;
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // The waits add up because each one starts after the previous box: with a stagger of s, the
    // boxes appear at 0, s, 3s and 6s.
    if (i > 0) co_await engine::WaitForSecondsRealtime(static_cast<float>(i) * kGachaBoxStagger);
    // The manager may be destroyed during the wait, so it is fetched again through the reference
    // before each use.
    NewGameManager* manager = self.get();
    if (!manager) co_return;
    // There are at most as many cells as ids, so ids[i] is in range; ids beyond the free cells go
    // unused.
    manager->SpawnGachaBox(ids[i], cells[i], i + 1 == cells.size());
  }
  // The count rises only after every box has been placed, so a run that finds no free cell leaves
  // the first-box tiers in force.
  if (GameData* data = GameData::Instance()) data->IncreaseCountUseGacha();
}

std::vector<Cell> NewGameManager::GetRandomEmptyPlayerCells(int maxCount) const {
  std::vector<Cell> cells;
  const CharacterMatrix* board = matrix.get();
  if (!board) return cells;
  // Half the rows belong to the player: a board of 6 rows is searched at y 0 to 2.
  for (int y = 0; y < board->Row() / 2; ++y) {
    for (int x = 0; x < board->Col(); ++x) {
      engine::Ref<NewCharacter> item;
      if (!board->FindOccupant(Cell(x, y), item)) cells.emplace_back(x, y);
    }
  }
  // Shuffles from the back. With m = 3 an index from 0 to 2 is swapped into place 2, which later
  // rounds leave alone. Cutting the list afterwards gives a random choice of cells.
  for (int m = static_cast<int>(cells.size()); m >= 2; --m) {
    std::swap(cells[engine::Random::Range(0, m)], cells[m - 1]);
  }
  cells.resize(std::min(cells.size(), static_cast<std::size_t>(std::max(maxCount, 0))));
  return cells;
}

std::vector<int> NewGameManager::GetListCharacterIdGacha() const {
  const GameData* data = GameData::Instance();
  // Without game data the draw counts as the first one and uses the fixed tiers.
  const bool firstBox = !data || data->countUseGacha == 0;
  std::vector<int> ids;
  for (std::size_t i = 0; i < kFirstBoxTiers.size(); ++i) {
    const int tier = firstBox ? kFirstBoxTiers[i] : TierOfRoll(engine::Random::Range(0, 100));
    ids.push_back(GetCharacterIdByLevel(tier));
  }
  return ids;
}

int NewGameManager::GetCharacterIdByLevel(int level) const {
  // Both kinds of fighter are equally likely: tier 2 gives id 2 or id 102.
  return engine::Random::Range(0, 2) == 0 ? level : level + 100;
}

// The box is only decoration: without a template the delayed callback still runs, so the fighter
// is announced and the UI block ends.
void NewGameManager::SpawnGachaBox(int itemID, Cell cell, bool isLastBox) {
  engine::GameObject* box = nullptr;
  if (gachaBoxTemplate) {
    box = KIT::KitPool::Instantiate(gachaBoxTemplate);
  } else {
    engine::Log::Error("NewGameManager has no secret box template");
  }
  if (box) {
    if (engine::GameObject* root = parent.get()) box->SetParent(root, true);
    if (auto* animation = box->GetComponent<engine::SkeletonAnimation>()) {
      animation->AnimationState().SetAnimation(0, kBoxClip, false);
    }
    engine::Vector3 centre;
    if (FindPosition(cell.x, cell.y, centre)) box->transform().SetPosition(centre - engine::Vector3(0, kBoxBelowCentre, 0));
  }
  const engine::Ref<NewGameManager> self(this);
  const engine::Ref<engine::GameObject> boxRef(box);
  KIT::Tween::Wait(kGachaBoxOpen, [self, boxRef, itemID, cell, isLastBox] {
    NewGameManager* manager = self.get();
    if (manager) {
      engine::Vector3 centre;
      manager->FindPosition(cell.x, cell.y, centre);
      manager->OnGachaCharacter.Invoke(itemID, cell, centre);
    }
    // The box is handed back even if the manager is gone by now, so this stands outside the check
    // above.
    KIT::KitPool::Destroy(boxRef.get());
    if (manager && isLastBox) manager->OnBlockUI.Invoke(false);
  });
}

}  // namespace Game::Battle
