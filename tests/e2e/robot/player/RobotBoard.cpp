// The robot at the board: a level's preparation, one action per step, and
// the start of the fight.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "RobotPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Camera.h"
#include "framework/ui/KitButton.h"
#include "game/battle/Const.h"
#include "game/battle/NewCharacter.h"
#include "game/battle/NewGameManager.h"
#include "game/data/GameData.h"
#include "screens/hud/GameUIController.h"
#include "screens/views/ChestManager.h"

namespace robot {
namespace {

using Game::Battle::Cell;
using Game::Battle::Const;
using Game::Battle::NewCharacter;
using Game::Battle::Team;
using KIT::Template::Scripts::GameData;

constexpr int kPlayerCells = Const::MATRIX_COL * 3;
// From what an advert paid for to its answer on the board.
constexpr double kAnswerTime = 1.0;
// A player looks at a level's board a moment before starting its fight
// (the chest of a lost level flies in a second after the set-up).
constexpr double kLookAtTheBoard = 1.5;

GameData& Data() { return *GameData::Instance(); }

std::string CellText(Cell c) {
  std::string text = "(";
  text += std::to_string(c.x);
  text += ", ";
  text += std::to_string(c.y);
  text += ")";
  return text;
}

}  // namespace

int RobotPlayer::PlayerFighters() {
  int count = 0;
  Manager()->Foreach(Team::Player, [&count](NewCharacter*) { ++count; });
  return count;
}

int RobotPlayer::FreeCells() { return kPlayerCells - PlayerFighters(); }

void RobotPlayer::Ask(Asked what) {
  asked_ = what;
  askedAt_ = Now();
  fightersBeforeAsked_ = Manager() ? PlayerFighters() : 0;
  coinsBeforeAsked_ = Data().coin;
  gemsBeforeAsked_ = Data().gem;
  if (what != Asked::Summon) ++report_.advertsAsked;
}

// What an advert was asked for, once it (or its refusal) has answered.
void RobotPlayer::CheckAsked() {
  if (asked_ == Asked::Nothing || Now() - std::max(askedAt_, advertSeenAt_) < kAnswerTime) return;
  const bool moreFighters = Manager() && PlayerFighters() > fightersBeforeAsked_;
  switch (asked_) {
    case Asked::AdvertPair: report_.advertPairs += moreFighters; break;
    case Asked::SecretBox: report_.secretBoxes += moreFighters; break;
    case Asked::Summon: report_.summons += moreFighters; break;
    case Asked::Chest: report_.chests += Data().coin > coinsBeforeAsked_; break;
    case Asked::DailyAdvert: report_.dailyAdvertGems += Data().gem > gemsBeforeAsked_; break;
    case Asked::ResultAdvert: report_.resultsByAdvert += Data().coin > coinsBeforeAsked_; break;
    case Asked::Nothing: break;
  }
  asked_ = Asked::Nothing;
}

void RobotPlayer::Prepare() {
  Game::Battle::GameUIController& hud = *Hud();
  if (preparedSetUp_ != setUps_) {
    preparedSetUp_ = setUps_;
    chestTried_ = dailyTried_ = boxDecided_ = pairDecided_ = summonDecided_ = lookedAround_ = false;
    buysRefused_ = false;
    refusedMerges_.clear();
    startTaps_ = 0;
    hurried_ = Chance(habits_.hurry);
  }
  if (asked_ != Asked::Nothing) {  // its answer first
    Frame();
    return;
  }
  // The chest after a loss: in flight, or parked at the side.
  if (!chestTried_) {
    if (ChestManager* chest = Chest()) {
      const engine::GameObject* target = nullptr;
      if (chest->obj_ChestFly && Shown(&chest->obj_ChestFly->gameObject()) && chest->btn_Chest) {
        target = &chest->btn_Chest->gameObject();
      } else if (Pressable(chest->btn_ButtonL.get())) {
        target = &chest->btn_ButtonL->gameObject();
      } else if (Pressable(chest->btn_ButtonR.get())) {
        target = &chest->btn_ButtonR->gameObject();
      }
      if (target) {
        chestTried_ = true;
        if (Chance(habits_.collectChest)) {
          const std::string touched = TouchedAt(*target);
          Tap(*target);
          React();
          if (PopupsUp().empty()) {
            Issue("a tap on the " + std::string(target == &chest->btn_Chest->gameObject() ? "flying" : "parked") +
                  " chest opened nothing at level " + std::to_string(Data().level) + " (the touch went to " + touched +
                  ")");
          }
          return;
        }
      }
    }
  }
  if (!dailyTried_ && Pressable(hud.btn_daily.get()) && Shown(hud.dailyNotifyObj.get())) {
    dailyTried_ = true;
    Tap(hud.btn_daily);
    React();
    return;
  }
  if (!boxDecided_ && Pressable(hud.btnGacha.get())) {
    boxDecided_ = true;
    ++report_.secretBoxesOffered;
    if (Chance(habits_.openSecretBox)) {
      Ask(Asked::SecretBox);
      Tap(hud.btnGacha);
      React();
      return;
    }
  }
  if (!hurried_ && (MergeBestPair() || Buy())) {
    React();
    return;
  }
  const KIT::KitButton* pair = Pressable(hud.btn_melee_ads.get())   ? hud.btn_melee_ads.get()
                               : Pressable(hud.btn_range_ads.get()) ? hud.btn_range_ads.get()
                                                                    : nullptr;
  // With nobody on the board, the advert pair is the only way to a fight.
  const bool nobody = PlayerFighters() == 0;
  if (pair && FreeCells() >= 2 && (!pairDecided_ || nobody)) {
    pairDecided_ = true;
    if (nobody || Chance(habits_.buyPairByAdvert)) {
      Ask(Asked::AdvertPair);
      Tap(*pair);
      React();
      return;
    }
  }
  if (!summonDecided_ && Pressable(hud.btn_summon.get()) && FreeCells() > 0) {
    summonDecided_ = true;
    if (Data().gem > 0 && Chance(habits_.summonWithGems)) {
      Tap(hud.btn_summon);
      React();
      return;
    }
  }
  if (!lookedAround_) {
    lookedAround_ = true;
    const KIT::KitButton* look = Chance(0.5f) ? hud.btn_setting.get() : hud.btn_MyCards.get();
    if (Pressable(look) && Chance(habits_.lookAround)) {
      Tap(*look);
      React();
      return;
    }
  }
  if (StartFight()) return;
  Wait(0.1f);
}

// Two equal fighters of the highest tier that can still merge: the one
// further from its place (melee fight in front, the ranged behind) is
// dragged onto the other.
bool RobotPlayer::MergeBestPair() {
  Game::Battle::NewGameManager& manager = *Manager();
  std::map<int, std::vector<Cell>, std::greater<>> cellsById;
  manager.Foreach(Team::Player, [&](NewCharacter* fighter) {
    if (Const::IsMaximumCharacterId(fighter->Id)) return;
    Cell cell;
    manager.matrix->Snapping(fighter->Position(), cell);
    cellsById[fighter->Id].push_back(cell);
  });
  for (auto& [id, cells] : cellsById) {
    if (cells.size() < 2) continue;
    const bool melee = id >= 100;
    std::sort(cells.begin(), cells.end(), [melee](Cell a, Cell b) { return melee ? a.y > b.y : a.y < b.y; });
    const Cell to = cells[0], from = cells[1];
    if (refusedMerges_.count({from.x * 10 + from.y, to.x * 10 + to.y})) continue;
    const engine::Camera* camera = engine::Camera::main();
    engine::Vector3 a, b;
    if (!camera || !manager.FindPosition(from.x, from.y, a) || !manager.FindPosition(to.x, to.y, b)) return false;
    const int before = PlayerFighters();
    finger_.Drag(ScreenOf(*camera, a), ScreenOf(*camera, b));
    Wait(0.1f);
    if (PlayerFighters() == before - 1) {
      ++report_.merges;
    } else if (PopupsUp().empty()) {  // not a popup that opened under the finger (it drops the fighter)
      refusedMerges_.insert({from.x * 10 + from.y, to.x * 10 + to.y});
      Issue("a drag of fighter " + std::to_string(id) + " from " + CellText(from) + " onto its equal at " +
            CellText(to) + " did not merge at level " + std::to_string(Data().level));
    }
    return true;
  }
  return false;
}

// A buy with coins while there is room: the cheaper type, or the one with
// fewer fighters on the board at the same price.
bool RobotPlayer::Buy() {
  Game::Battle::GameUIController& hud = *Hud();
  if (buysRefused_ || FreeCells() == 0) return false;
  const double coin = Data().coin;
  const bool melee = Pressable(hud.btn_melee.get()) && coin >= hud.PriceOfMelee();
  const bool range = Pressable(hud.btn_range.get()) && coin >= hud.PriceOfRange();
  if (!melee && !range) return false;
  bool pickMelee = melee;
  if (melee && range) {
    int melees = 0;
    Manager()->Foreach(Team::Player, [&melees](NewCharacter* c) { melees += c->Id >= 100; });
    const int ranged = PlayerFighters() - melees;
    pickMelee = hud.PriceOfMelee() != hud.PriceOfRange() ? hud.PriceOfMelee() < hud.PriceOfRange()
                                                           : melees <= ranged;
  }
  const KIT::KitButton& button = *(pickMelee ? hud.btn_melee : hud.btn_range).get();
  const std::string touched = TouchedAt(button.gameObject());
  const int before = PlayerFighters();
  Tap(button);
  Frame();
  if (PlayerFighters() > before) {
    ++report_.buys;
  } else if (PopupsUp().empty()) {  // not a popup that opened under the finger
    buysRefused_ = true;
    Issue(std::string("a tap on the ") + (pickMelee ? "melee" : "ranged") + " buy button with " +
          std::to_string(static_cast<long long>(coin)) + " coins and a free cell placed nobody at level " +
          std::to_string(Data().level) + " (the touch went to " + touched + ")");
  }
  return true;
}

bool RobotPlayer::StartFight() {
  Game::Battle::GameUIController& hud = *Hud();
  if (!Pressable(hud.btn_start.get()) || Now() - setUpAt_ < kLookAtTheBoard) return false;
  const std::string touched = TouchedAt(hud.btn_start->gameObject());
  Tap(hud.btn_start);
  Frame();
  if (Manager()->IsRunning()) {
    NoteFightStarted();
    return true;
  }
  if (++startTaps_ >= 3) Stuck("three taps on the start button started no fight (the touch went to " + touched + ")");
  return true;
}

void RobotPlayer::NoteFightStarted() {
  fightSetUp_ = setUps_;
  fightStartedAt_ = progressAt_ = Now();
}

}  // namespace robot
