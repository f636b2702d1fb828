// The level set-up, the fight and the board queries of the level manager.
#include "game/battle/NewGameManager.h"

#include <cstdio>
#include <exception>
#include <string>

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/render/Camera.h"
#include "framework/core/KitConfigManager.h"
#include "framework/core/RoutineUtils.h"
#include "framework/tween/TweenManager.h"
#include "game/battle/AdsPauseSignal.h"
#include "game/battle/BattleAnalytics.h"
#include "game/battle/CharacterDragDrop.h"
#include "game/battle/Const.h"
#include "game/battle/HudSeam.h"
#include "game/battle/NewCharacter.h"
#include "game/battle/RemoteDataBaked.h"
#include "game/data/GameData.h"

namespace Game::Battle {
namespace {

using Config::CharacterType;
using Config::LevelConfig;
using KIT::Template::Scripts::GameData;

// Turns a failed config lookup into a logged null, so creation goes on without that config. The
// result can therefore be null, and each use of the three config members has to test it first.
template <class T>
std::shared_ptr<const T> FetchConfig() {
  try {
    return KIT::KitConfigManager::Get<T>();
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
    return nullptr;
  }
}

// The rows of a side: 0 to 2 the player's, 3 to 5 the enemy's.
bool OnSideRows(Team team, Cell cell) {
  const int half = Const::MATRIX_ROW / 2;
  if (cell.x < 0 || cell.x >= Const::MATRIX_COL) return false;
  return team == Team::Player ? (cell.y >= 0 && cell.y < half) : (cell.y >= half && cell.y < Const::MATRIX_ROW);
}

// A type other than Melee is weighed by the ranged table, so a new fighter type would need its own
// branch here.
int Weight(CharacterType type, int id) {
  return type == CharacterType::Melee ? Const::ConvertMeleeMultiple(id) : Const::ConvertRangeMultiple(id);
}

}  // namespace

// ---- creation ----

void NewGameManager::Awake() {
  characterConfig_ = FetchConfig<Config::CharacterConfig>();
  backgroundConfig_ = FetchConfig<Config::BackgroundConfig>();
  levelConfig_ = FetchConfig<Config::LevelConfig>();
  mainCamera_ = engine::Camera::main();
  if (CharacterMatrix* board = matrix.get()) {
    board->transform().SetLocalScale({5, 6, 0});
    board->Init(Const::MATRIX_ROW, Const::MATRIX_COL, Const::MATRIX_CELL_SIZE);
  } else {
    engine::Log::Error("NewGameManager has no board");
  }
}

void NewGameManager::Start() {
  // The listener captures this, so the token is kept for OnDestroy to take the listener off before
  // the manager goes.
  adsToken_ = AdsPauseSignal::OnAdsStateChange().Add([this](bool state) { HandleAdsStateChange(state); });
  adsSubscribed_ = true;
}

void NewGameManager::OnDestroy() {
  // The flag tells whether Start ever ran: a manager destroyed before that has no listener to
  // remove, and adsToken_ is then still its initial 0.
  if (adsSubscribed_) AdsPauseSignal::OnAdsStateChange().Remove(adsToken_);
  adsSubscribed_ = false;
}

engine::Camera* NewGameManager::MainCamera() const {
  if (engine::Camera* camera = mainCamera_.get()) return camera;
  return engine::Camera::main();
}

// Keeps the flag in step with sounds and tweens. The fighters' attack timers aren't paused from
// here; they stand still by reading the flag through IsPauseGameByAds.
void NewGameManager::HandleAdsStateChange(bool state) {
  isPauseGameByAds_ = state;
  if (state) {
    engine::SoundManager::Instance().PauseAll();
    KIT::TweenManager::Instance().PauseAll();
  } else {
    engine::SoundManager::Instance().ResumeAll();
    KIT::TweenManager::Instance().ResumeAll();
  }
}

// ---- level set-up ----

void NewGameManager::Init() {
  canDragCharacter_ = true;
  currentDragDrop.reset();
  // Emptying the sets is what frees the cells of the last level. The board itself isn't cleared
  // here, and IsCellInPlay counts an occupant as present when one of the sets holds it.
  allCharacter = CharacterSets();

  const GameData* data = GameData::Instance();
  if (!data) engine::Log::Error("NewGameManager::Init without a save record: level 1");
  const int level = data ? data->level : 1;

  if (engine::GameObject* old = parent.get()) engine::GameObject::Destroy(old);
  engine::GameObject* root = engine::GameObject::Create("Level", &gameObject());
  root->transform().SetLocalScale(engine::Vector3::one());
  parent = root;

  KIT::KitPool::Destroy(background.get());
  // Emptied before the lookup, so a level without a background record, or one whose template fails
  // to load, goes on with no background.
  background.reset();
  if (const auto* bg = backgroundConfig_ ? backgroundConfig_->GetBGByCurrentLevel(level) : nullptr) {
    try {
      engine::GameObject* object = KIT::KitPool::Instantiate(bg->templatePath);
      object->SetParent(&gameObject(), false);
      object->transform().SetLocalPosition(engine::Vector3::zero());
      object->transform().SetLocalScale(engine::Vector3::one());
      background = object;
    } catch (const std::exception& e) {
      engine::Log::Error(e.what());
    }
  }

  // A set-up called again before the last one's spawns ended replaces them.
  for (auto& routine : spawnRoutines_) StopCoroutine(routine);
  // The count and the flag are set before the routines start, because a routine with an empty list
  // reaches OnSpawnRoutineDone without a single wait. The old routines are stopped first, so they
  // can't add to the new count.
  spawnRoutinesDone_ = 0;
  settingUp_ = true;
  spawnRoutines_[0] = StartCoroutine(SpawnPlayerRoutine(level));
  spawnRoutines_[1] = StartCoroutine(SpawnEnemyRoutine(level, EnemyLayout(level)));
}

engine::Routine NewGameManager::SpawnPlayerRoutine(int level) {
  const GameData* data = GameData::Instance();
  // A local copy, since the loop runs over many frames and the save may change meanwhile.
  const std::vector<LevelCellData> saved = data ? data->GetEnumerator() : std::vector<LevelCellData>{};
  for (const LevelCellData& entry : saved) {
    if (!InitCharacter(Team::Player, entry)) engine::Log::Error("error create player " + entry.ToString());
    co_await engine::NextFrame();
  }
  OnSpawnRoutineDone(level);
}

// The cells are taken by value because the routine lives on after Init returns; a reference to
// Init's temporary list would dangle at the first wait.
engine::Routine NewGameManager::SpawnEnemyRoutine(int level, std::vector<LevelCellData> cells) {
  for (const LevelCellData& cell : cells) {
    // The result is ignored because a layout may hold negative ids for its empty cells. Such a
    // cell still uses up its frame: 10 cells with 4 enemies take 10 frames.
    InitCharacter(Team::Enemy, cell);
    co_await engine::NextFrame();
  }
  OnSpawnRoutineDone(level);
}

void NewGameManager::OnSpawnRoutineDone(int level) {
  // Both routines end here in either order. The first raises the count to 1 and returns; the
  // second raises it to 2 and finishes the set-up.
  if (++spawnRoutinesDone_ != 2) return;
  // Cleared before the event, so that listeners of OnInitLevel already see the board as open for
  // dragging and buying.
  settingUp_ = false;
  OnInitLevel.Invoke();
  HudSeam::UpdateLayoutButton();
  KIT::Utils::RoutineUtils::WaitInvoke(this, kStartLevelEventDelay, [level] {
    // Levels above 100 send no event. The name is padded to three digits, so level 7 gives
    // "start_level_007".
    if (level > 100) return;
    char name[32];
    std::snprintf(name, sizeof name, "start_level_%03d", level);
    BattleAnalytics::AddTrackingEvent(name);
  });
}

// Tries the layouts in turn and takes the first that LayoutHasEnemy accepts: remote, config for
// this level, config for level 1. A remote record without a usable enemy doesn't hide a good
// config one.
std::vector<NewGameManager::LevelCellData> NewGameManager::EnemyLayout(int level) const {
  LevelConfig::LevelData remote, configured;
  const bool hasRemote = RemoteDataBaked::FindLevel(level, remote);
  const bool hasConfigured = levelConfig_ && levelConfig_->FindLevel(level, configured);
  if (!hasRemote && !hasConfigured) engine::Log::Error("Not found level at " + std::to_string(level));

  if (hasRemote && LayoutHasEnemy(remote)) return remote.cellDatas;
  if (hasConfigured && LayoutHasEnemy(configured)) {
    if (hasRemote) {
      engine::Log::Warning("remote level " + std::to_string(level) +
                           " spawns no enemy: the level config's layout is used");
    }
    return configured.cellDatas;
  }
  LevelConfig::LevelData first;
  if (levelConfig_ && levelConfig_->FindLevel(1, first) && LayoutHasEnemy(first)) {
    engine::Log::Warning("level " + std::to_string(level) +
                         " spawns no enemy: the layout of level 1 of the level config is used");
    return first.cellDatas;
  }
  engine::Log::Error("level " + std::to_string(level) + " has no enemy in any layout");
  // With no usable layout the found record is returned as it is, or an empty list. The spawn
  // routine still ends, so set-up completes, and StartBattle deals with the empty side.
  if (hasRemote) return remote.cellDatas;
  if (hasConfigured) return configured.cellDatas;
  return {};
}

// Applies the same row and record tests as InitCharacter, so a layout whose enemies would all be
// refused there counts as empty. Without the character config no layout passes.
bool NewGameManager::LayoutHasEnemy(const LevelConfig::LevelData& data) const {
  if (!characterConfig_) return false;
  Config::CharacterConfig::CharacterData record;
  for (const LevelCellData& cell : data.cellDatas) {
    if (OnSideRows(Team::Enemy, Cell(cell.x, cell.y)) && characterConfig_->FindCharacter(cell.id, record)) return true;
  }
  return false;
}

// Needs both the board and the sets to agree: an occupant left on the board by an earlier level is
// in neither set, and its cell counts as free.
bool NewGameManager::IsCellInPlay(Cell cell) const {
  const CharacterMatrix* board = matrix.get();
  engine::Ref<NewCharacter> occupant;
  if (!board || !board->FindOccupant(cell, occupant)) return false;
  const CharacterEntry entry{occupant};
  return allCharacter[Team::Player].Contains(entry) || allCharacter[Team::Enemy].Contains(entry);
}

// The record, the board, the side's rows and the cell are checked before anything is instantiated,
// so a refusal at those steps leaves no object behind.
bool NewGameManager::InitCharacter(Team team, LevelCellData cell) {
  Config::CharacterConfig::CharacterData data;
  if (!characterConfig_ || !characterConfig_->FindCharacter(cell.id, data)) {
    if (cell.id >= 0) engine::Log::Error("error init character: not found id " + std::to_string(cell.id));
    return false;
  }
  CharacterMatrix* board = matrix.get();
  engine::GameObject* root = parent.get();
  if (!board || !root) {
    engine::Log::Error("error init character: no board or level root");
    return false;
  }
  const Cell target(cell.x, cell.y);
  if (!OnSideRows(team, target)) {
    engine::Log::Error("error find cell " + target.ToString());
    return false;
  }
  if (IsCellInPlay(target)) {
    engine::Log::Error("error cell taken " + target.ToString());
    return false;
  }

  engine::GameObject* object = nullptr;
  try {
    object = KIT::KitPool::Instantiate(Const::CHARACTER_TEMPLATE);
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
    return false;
  }
  object->SetParent(root, true);
  NewCharacter* character = object->GetComponent<NewCharacter>();
  if (!character) {
    engine::Log::Error(std::string("error init character: no fighter on ") + Const::CHARACTER_TEMPLATE);
    // The object already hangs under the level root, so it is destroyed here; otherwise an object
    // without a fighter would stay in the level.
    engine::GameObject::Destroy(object);
    return false;
  }
  character->Init(this, board, data, team);
  allCharacter[team].Add(CharacterEntry{character});

  engine::Vector3 position;
  if (board->FindPosition(target, position)) {
    board->InsertToCell(character, target);
    character->Cell = target;
    character->SetPosition(position);
  } else {
    engine::Log::Error("error find cell " + target.ToString());
  }
  // Comes after SetPosition because the drawing order is taken from the height: a fighter at
  // height 1.5 gets -150. Run earlier, it would use the height from before the placement.
  character->SortLayer();
  return true;
}

// ---- the fight ----

void NewGameManager::StartBattle() {
  PutBackCurrentDrag();
  Const::ResetStackDamage();
  // Set before the fighters play, since RemoveCharacter ends a fight only while this is true.
  isRunning_ = true;
  canDragCharacter_ = false;
  for (auto& [team, set] : allCharacter) {
    for (const CharacterEntry& entry : set.Items()) {
      if (NewCharacter* character = entry.character.get()) character->Play();
    }
  }
  // No blow will ever empty a side that is empty already: that fight ends
  // at the end of this frame, after the caller's own steps.
  if (LiveCount(Team::Enemy) == 0 || LiveCount(Team::Player) == 0) {
    KIT::Utils::RoutineUtils::WaitNextFrame(this, [this] { EndFightIfSideEmpty(); }, 0);
  }
}

void NewGameManager::EndFightIfSideEmpty() {
  // The check runs later than StartBattle, so the fight may be over by then; without this test its
  // end would be announced twice. With both sides empty the player wins, as the enemy side is
  // tested first.
  if (!isRunning_) return;
  if (LiveCount(Team::Enemy) == 0) {
    EndFight(Team::Player);
  } else if (LiveCount(Team::Player) == 0) {
    EndFight(Team::Enemy);
  }
}

void NewGameManager::RemoveCharacter(NewCharacter* character) {
  if (!character) return;
  const Team team = character->Team;
  // Removed before the count, so the last fighter of a side leaves 0 and the other side wins.
  // Outside a fight the removal is all that happens.
  allCharacter[team].Remove(CharacterEntry{character});
  if (Count(team) > 0 || !isRunning_) return;
  EndFight(TeamMethod::ToOpponent(team));
}

void NewGameManager::EndFight(Team winner) {
  Foreach(winner, [](NewCharacter* character) { character->Stop(); });
  OnLastAlive.Invoke(winner);
  // Cleared last, so the survivors' Stop and the listeners of OnLastAlive still see IsRunning as
  // true.
  isRunning_ = false;
}

// ---- fighters in play ----

int NewGameManager::Count(Team team) const { return allCharacter[team].Count(); }

// Can be lower than Count, which includes entries whose object has gone.
int NewGameManager::LiveCount(Team team) const {
  int live = 0;
  Foreach(team, [&live](NewCharacter*) { ++live; });
  return live;
}

void NewGameManager::Foreach(Team team, const std::function<void(NewCharacter*)>& callback) const {
  // Calling an empty std::function would throw, so it is turned away here.
  if (!callback) return;
  for (const CharacterEntry& entry : allCharacter[team].Items()) {
    if (NewCharacter* character = entry.character.get()) callback(character);
  }
}

std::vector<NewCharacter*> NewGameManager::FindCharacter(int id, Team team) const {
  std::vector<NewCharacter*> found;
  Foreach(team, [&](NewCharacter* character) {
    if (character->Id == id) found.push_back(character);
  });
  return found;
}

// Merging doesn't change the sum: two tier 0 fighters weigh 1 + 1, and the tier 1 fighter they
// become weighs 2. If one of them came from a logged gem summon, 1 is taken off and the total is
// 1.
int NewGameManager::GetMultiplePrice(Team team, CharacterType type) const {
  int total = 0;
  Foreach(team, [&](NewCharacter* character) {
    if (character->Type == type) total = engine::AddSaturated(total, Weight(type, character->Id));
  });
  if (const GameData* data = GameData::Instance()) {
    const auto& logs = type == CharacterType::Melee ? data->LogsSummonCharacterMelee() : data->LogsSummonCharacterRange();
    for (const auto& log : logs) {
      // Counts of zero or less are skipped, so a negative one can't raise the total.
      if (log.count > 0) total = engine::SubtractSaturated(total, engine::MultiplySaturated(log.count, Weight(type, log.id)));
    }
  }
  return total;
}

bool NewGameManager::NewCharacterTeamPlayer(int id, CharacterType type, engine::Vector3& position) {
  position = engine::Vector3::zero();
  const CharacterMatrix* board = matrix.get();
  if (!board) return false;
  std::vector<Cell> order;
  if (type == CharacterType::Melee) {
    // The search order is (0, 2) to (4, 2), then (0, 1) and so on, starting beside the enemy's
    // rows. Ranged fighters start at (4, 0), at the far edge. The bounds are written out here and
    // must change along with the board's size constants.
    for (int y = 2; y >= 0; --y)
      for (int x = 0; x <= 4; ++x) order.emplace_back(x, y);
  } else if (type == CharacterType::Range) {
    for (int y = 0; y <= 2; ++y)
      for (int x = 4; x >= 0; --x) order.emplace_back(x, y);
  } else {
    return false;
  }
  for (const Cell& cell : order) {
    const engine::Vector3 centre = board->GetPositionAt(cell);
    bool standing = false;
    Foreach(Team::Player, [&](NewCharacter* character) {
      if (engine::Vector3::Distance(character->Position(), centre) <= 0.01f) standing = true;
    });
    // A fighter dragged away from its cell still holds it on the board.
    if (standing || IsCellInPlay(cell)) continue;
    // Written before the fighter is made, so it holds the cell's centre even if InitCharacter then
    // refuses the id. In that case no further cell is tried.
    position = centre;
    return InitCharacter(Team::Player, LevelCellData(cell.x, cell.y, id));
  }
  return false;
}

bool NewGameManager::NewCharacterTeamPlayer(int id, Cell cell, engine::Vector3& position) {
  const CharacterMatrix* board = matrix.get();
  position = board ? board->GetPositionAt(cell) : engine::Vector3::zero();
  // InitCharacter repeats the row and occupancy tests, so a wrongly chosen cell gives false,
  // though position is already filled in.
  return InitCharacter(Team::Player, LevelCellData(cell.x, cell.y, id));
}

// With 11 fighters on the 15 cells 4 are free; with 12 only 3 are.
bool NewGameManager::HasMinimumFourSlot() const { return Count(Team::Player) < 12; }

bool NewGameManager::FindPosition(int cellX, int cellY, engine::Vector3& position) const {
  const CharacterMatrix* board = matrix.get();
  if (!board) {
    position = engine::Vector3::zero();
    return false;
  }
  return board->FindPosition(Cell(cellX, cellY), position);
}

}  // namespace Game::Battle
