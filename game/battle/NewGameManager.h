#pragma once
// The main scene's level and battle manager. It owns the board grid, the
// level root under which the fighters of a level live, the battle background
// and one set of fighters in play per side; it sets each level up, runs the
// drag input, the merge and the secret box, starts the fight and ends it
// when one side has no fighters left.
//
// A level: Init -> spawning (the saved player fighters and the enemy layout,
// one fighter of each per frame) -> OnInitLevel -> preparation (buying,
// dragging, merging) -> StartBattle -> fight -> the killing blow that empties
// a side stops the survivors and raises OnLastAlive with the winner -> the
// HUD's result -> Init again.
//
// The enemy layout comes from the remote level data, else from the level
// config (with its wrap-around). A layout that spawns no enemy (no record
// anywhere, or no cell with a known fighter) is replaced by the level
// config's layout for the level, else by that of its first level; a fight
// started with an empty side ends at the end of that frame, the side with
// fighters winning (the player on a board with no enemy).
//
// While an advert shows (AdsPauseSignal), sounds and the in-house tweens
// stand still, the drag input does nothing and the fighters' attack timers
// stop; skeletal animations, routines and the time scale go on.
//
// A drag does not start, and a current one is dropped, while the pointer is
// over a popup (KIT::KitPopupBlocker on the element or a parent) or over a
// blocking element (KIT::KitDragBlocker on the element). The HUD hears of a
// finished set-up through HudSeam, the analytics through BattleAnalytics.
//
// Set up the object detached, fill `matrix` and `gachaBoxTemplate`, then
// attach it: the creation step sizes the board.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/RaycastResult.h"
#include "framework/core/KitPool.h"
#include "game/battle/Cell.h"
#include "game/battle/CharacterSets.h"
#include "game/battle/DragState.h"
#include "game/battle/Matrix.h"
#include "game/battle/Team.h"
#include "game/config/BackgroundConfig.h"
#include "game/config/CharacterConfig.h"
#include "game/config/CharacterType.h"
#include "game/config/LevelConfig.h"

namespace engine {
class Camera;
}

namespace Game::Battle {

class NewCharacter;
class CharacterDragDrop;

class NewGameManager : public engine::Component {
 public:
  using CharacterMatrix = Battle::Matrix<NewCharacter>;
  using LevelCellData = Config::LevelConfig::LevelCellData;

  static constexpr int kRaycastHits = 15;
  // Seconds of game time from the end of the spawns to the start-of-level event.
  static constexpr float kStartLevelEventDelay = 0.25f;
  // Real seconds between two boxes of the secret box, times the box's index.
  static constexpr float kGachaBoxStagger = 0.15f;
  // Seconds from a box's appearance to the release of its fighter.
  static constexpr float kGachaBoxOpen = 1.1f;

  // ---- set in the scene ----
  engine::Ref<CharacterMatrix> matrix;
  // The secret box: a skeletal animation with the clip "Spawn".
  KIT::KitPool::TemplateRef gachaBoxTemplate;

  // ---- events (raised only when they have listeners) ----
  // A level's fighters are all spawned.
  engine::Event<> OnInitLevel;
  // The fight is over; carries the side still standing.
  engine::Event<Team> OnLastAlive;
  // Each step of a drag: the fighter (good for the call), the phase and the
  // pointer's world position.
  engine::Event<NewCharacter*, DragState, engine::Vector3> OnDragCharacter;
  // A merge: the type, the new id and the world centre of the merge cell.
  engine::Event<Config::CharacterType, int, engine::Vector3> OnMergeCharacter;
  // A box of the secret box opened: the drawn id, its cell and that cell's centre.
  engine::Event<int, Cell, engine::Vector3> OnGachaCharacter;
  // The secret box raises (true) and drops (false) the HUD's input block.
  engine::Event<bool> OnBlockUI;

  // ---- state ----
  bool IsPauseGameByAds() const { return isPauseGameByAds_; }
  bool IsRunning() const { return isRunning_; }
  bool CanDragCharacter() const { return canDragCharacter_; }
  // From Init until the level's fighters are all spawned, one a frame: the board is
  // not yet the saved one, so nothing may be dragged, bought or started on
  // it (a fighter put on a cell that a saved one is still to take would push
  // the saved one off the board, and the next save would lose it).
  bool IsSettingUp() const { return settingUp_; }
  const std::shared_ptr<const Config::CharacterConfig>& CharacterConfig() const { return characterConfig_; }
  const std::shared_ptr<const Config::BackgroundConfig>& BackgroundConfig() const { return backgroundConfig_; }
  const std::shared_ptr<const Config::LevelConfig>& LevelConfig() const { return levelConfig_; }
  // The scene's main camera, taken at creation (asked again if it has gone).
  engine::Camera* MainCamera() const;

  // The current battle background and level root.
  engine::Ref<engine::GameObject> background;
  engine::Ref<engine::GameObject> parent;
  CharacterSets allCharacter;
  // Buffers of the drag input's pointer tests.
  std::array<engine::RaycastHit2D, kRaycastHits> raycastHitResults{};
  std::vector<engine::RaycastResult> raycastResults;
  engine::Ref<CharacterDragDrop> currentDragDrop;
  engine::Vector3 worldPosition{};
  bool isDragging = false;

  // ---- level ----
  // Sets up the level GameData::Instance()->level.
  void Init();
  // Starts the fight (a drag still current is put back first).
  void StartBattle();
  // Creates one fighter on one cell of its side; false (logged) for an id
  // without a record (silently for the negative ids of empty cells), a cell
  // off the side's rows, or a cell already held by a fighter in play.
  bool InitCharacter(Team team, LevelCellData cell);
  // Takes a fighter out of play; the death that empties a side in a fight
  // ends it: the survivors stop, OnLastAlive(winner), then IsRunning false.
  void RemoveCharacter(NewCharacter* character);

  // ---- fighters in play ----
  // Every entry of the side's set.
  int Count(Team team) const;
  // The side's fighters whose objects still exist, in set order.
  void Foreach(Team team, const std::function<void(NewCharacter*)>& callback) const;
  std::vector<NewCharacter*> FindCharacter(int id, Team team) const;
  // The weight (2^tier) of the side's fighters of the type, minus count x
  // weight of each gem summon of that type; no lower bound. The sum stops
  // at the ends of the int range (a damaged save's summon counts).
  int GetMultiplePrice(Team team, Config::CharacterType type) const;
  // A bought fighter in the first free player cell: melee rows 2, 1, 0 left
  // to right; ranged rows 0, 1, 2 right to left. A cell is taken when a
  // player fighter stands within 0.01 of its centre, or when the board holds
  // a fighter in play there (the cell of a fighter being dragged away).
  // False (position (0, 0, 0)) when none is free.
  bool NewCharacterTeamPlayer(int id, Config::CharacterType type, engine::Vector3& position);
  // At a cell the caller has chosen free.
  bool NewCharacterTeamPlayer(int id, Cell cell, engine::Vector3& position);
  // At least 4 of the 15 player cells are free.
  bool HasMinimumFourSlot() const;
  bool FindPosition(int cellX, int cellY, engine::Vector3& position) const;

  // ---- drag input ----
  bool IsInputBegin() const;
  // Touch 0 ended (a cancelled touch does not count).
  bool IsInputEnd() const;
  // Merges the occupant `character1` and the dragged `character2` into one
  // fighter of the next tier at the occupant's cell.
  void MergeCharacter(NewCharacter* character1, NewCharacter* character2);

  // ---- secret box ----
  // Up to four drawn fighters in random free player cells, one box after
  // another (0, 150, 450, 900 ms of real time); completes once the last box
  // has been shown. No free cell: places nothing and is not counted.
  engine::Task<> HandleGachaCharacter();
  // Up to maxCount free player cells (no fighter standing there), shuffled.
  std::vector<Cell> GetRandomEmptyPlayerCells(int maxCount) const;
  // Four ids: tiers 0, 1, 1, 2 for the first box of a save; otherwise each
  // tier 0 (86 %), 1 (13 %) or 2 (1 %).
  std::vector<int> GetListCharacterIdGacha() const;
  // The ranged id `level` or the melee id level + 100, even chance.
  int GetCharacterIdByLevel(int level) const;
  // Shows one box at the cell and releases its fighter 1.1 s later
  // (OnGachaCharacter; OnBlockUI(false) after the last).
  void SpawnGachaBox(int itemID, Cell cell, bool isLastBox);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void HandleAdsStateChange(bool state);
  engine::Routine SpawnPlayerRoutine(int level);
  engine::Routine SpawnEnemyRoutine(int level, std::vector<LevelCellData> cells);
  void OnSpawnRoutineDone(int level);
  std::vector<LevelCellData> EnemyLayout(int level) const;
  bool LayoutHasEnemy(const Config::LevelConfig::LevelData& data) const;
  bool IsCellInPlay(Cell cell) const;
  void EndFight(Team winner);
  void EndFightIfSideEmpty();
  int LiveCount(Team team) const;
  void PutBackCurrentDrag();

  // The drag input's steps.
  void DragInput();
  // The log line of the first popup or blocking element under the pointer,
  // or empty.
  std::string PointerBlock();
  void DropCurrentDrag();
  void SortPlayerLayers();
  void UpdateWorldPosition();

  std::shared_ptr<const Config::CharacterConfig> characterConfig_;
  std::shared_ptr<const Config::BackgroundConfig> backgroundConfig_;
  std::shared_ptr<const Config::LevelConfig> levelConfig_;
  engine::Ref<engine::Camera> mainCamera_;
  bool isPauseGameByAds_ = false;
  bool isRunning_ = false;
  bool canDragCharacter_ = false;
  int spawnRoutinesDone_ = 0;
  bool settingUp_ = false;
  std::array<engine::RoutineHandle, 2> spawnRoutines_{};
  engine::ListenerToken adsToken_ = 0;
  bool adsSubscribed_ = false;
};

}  // namespace Game::Battle
