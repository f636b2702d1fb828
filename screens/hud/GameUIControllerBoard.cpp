// The HUD's board actions and economy: buying, the advert-paid pair, the gem
// summon, the secret box, the drag and merge reactions, the merge hint, the
// board copy into the save record and the spawn and merge effects.
#include <algorithm>
#include <map>

#include "engine/tween/Glide.h"
#include "engine/ui/Image.h"
#include "framework/core/GameSound.h"
#include "framework/core/KitConfigManager.h"
#include "framework/tween/Tween.h"
#include "framework/ui/KitButton.h"
#include "framework/ui/KitTooltipManager.h"
#include "game/battle/Const.h"
#include "game/battle/NewCharacter.h"
#include "screens/hud/GameUIController.h"
#include "screens/hud/HudSupport.h"
#include "screens/popups/NewCharacterPopup.h"
#include "screens/popups/SummonPopup.h"
#include "screens/popups/TutorialPopup.h"
#include "screens/views/ChestManager.h"
#include "screens/views/GemInfoView.h"
#include "screens/views/SkeletonBase.h"
#include "services/sdk/SDKManager.h"

namespace Game::Battle {

using Config::CharacterType;
using KIT::Template::Scripts::GameData;
using KIT::Template::Scripts::GameSound;
using namespace Hud;

namespace {

// The tier-0 melee id serves twice: it is the fighter the melee button sells, and it is the id
// PlaceBoughtFighter looks for when the tutorial needs a partner to merge with.
constexpr int kBaseMeleeId = 100;
constexpr int kBaseRangeId = 0;
constexpr float kSpawnEffectScale = 0.75f;
constexpr const char* kEffectClip = "animation";

// Does nothing when there is no tooltip manager, so callers need no check of their own.
void Tooltip(const std::string& text) {
  if (KIT::KitTooltipManager* tooltips = KIT::KitTooltipManager::Instance()) tooltips->Show(text, 3);
}

// The levels whose advert events carry the level itself.
bool IsTrackedLevel(int level) {
  return level == 7 || level == 11 || level == 16 || level == 21 || level == 26;
}

void Track(const std::string& name) { VelquorSDK::SDKManager::AddTrackingEvent(name); }

}  // namespace

// The record holds member pointers, not values, so this->*kind.price reads the price as it stands
// at the time of the call. Being a function-local static, it outlives each call, which lets
// SpawnAds keep a reference to it across an advert.
const GameUIController::BuyKind& GameUIController::Melee() {
  static const BuyKind kind{kBaseMeleeId,
                            CharacterType::Melee,
                            "melee",
                            &GameUIController::priceOfMelee,
                            &GameUIController::btn_melee,
                            &GameUIController::btn_melee_ads,
                            &GameUIController::insideTutorialBuyMergeCharacter,
                            &Const::GetPriceMelee};
  return kind;
}

// The ranged buy is tied to the step that goes on to teach moving a fighter, the melee buy to the
// one that goes on to teach merging. Spawn relies on this pairing when it picks the follow-up
// step.
const GameUIController::BuyKind& GameUIController::Range() {
  static const BuyKind kind{kBaseRangeId,
                            CharacterType::Range,
                            "range",
                            &GameUIController::priceOfRange,
                            &GameUIController::btn_range,
                            &GameUIController::btn_range_ads,
                            &GameUIController::insideTutorialBuyMoveCharacter,
                            &Const::GetPriceRange};
  return kind;
}

void GameUIController::SpawnMelee() { Spawn(Melee()); }
void GameUIController::SpawnRange() { Spawn(Range()); }
void GameUIController::SpawnMeleeAds() { SpawnAds(Melee()); }
void GameUIController::SpawnRangeAds() { SpawnAds(Range()); }

// Whether the level's board may change now; logs why not.
bool GameUIController::BoardReady(const char* action) const {
  // A missing level manager counts as not ready, so the action is refused with the same warning.
  const NewGameManager* m = manager.get();
  if (m && !m->IsSettingUp()) return true;
  engine::Log::Warning(std::string(action) + " ignored: the level is still setting up its board");
  return false;
}

// Buys one fighter in a fixed order: test the price, place the fighter, take the coins, then
// refresh and save. Coins are taken only after the placement has succeeded, so a full map costs
// nothing.
void GameUIController::Spawn(const BuyKind& kind) {
  if (!BoardReady("buy")) return;
  GameSound::Instance().PurchaseCharacterSfx();
  // Read before TutorialBuyPressed, because a step that ends clears its flag, while the placement
  // and the follow-up step below still need the answer.
  const bool tutorialStep = this->*kind.tutorialBuyStep;
  TutorialBuyPressed(kind);
  // The price of the last layout is both the one tested and the one paid.
  const double price = this->*kind.price;
  // A price equal to the coins held is affordable: 100 against 100 passes, 101 against 100 does
  // not. Running out of coins also ends the level-4 step, which asks for further buys.
  if (price > Coin()) {
    FinishTutorialBuy2Character();
    Tooltip("Not enough coin");
    return;
  }
  engine::Vector3 position;
  if (!PlaceBoughtFighter(kind, tutorialStep, position)) {
    engine::Log::Error(std::string("can't spawn ") + kind.name + ", map is full");
    Tooltip("Map is full");
    return;
  }
  Data().ConsumeCoin(price);
  // Must follow the payment, since the buttons are laid out by the coins left. It may also change
  // the stored price, which is why the amount paid was copied into a local first.
  UpdateLayoutButton();
  FxSpawnCharacterPosition(position);
  // The board copy has to be in the record before the save below, so that the coins spent and the
  // fighter bought are stored together.
  UpdateCharacterData();
  StartScheduleHelpMerge();
  GameData::Save();
  GameSound::Instance().PlayCharacterSound(kind.id);
  if (tutorialStep) {
    if (kind.type == CharacterType::Melee) {
      CheckTutorialMergeCharacter();
    } else {
      CheckTutorialMoveCharacter();
    }
  }
  CheckShowBtnGaCha();
}

// Tries the tutorial's cells first and otherwise lets the level manager choose a cell by fighter
// type. Returns false when nothing was placed; position is meant to be used only after true.
bool GameUIController::PlaceBoughtFighter(const BuyKind& kind, bool tutorialStep, engine::Vector3& position) {
  NewGameManager* m = manager.get();
  NewGameManager::CharacterMatrix* grid = matrix.get();
  if (!m) return false;
  // Free means on the grid, in a row no higher than 2, and without an occupant. Without a grid no
  // cell is free, so the special placements are skipped.
  const auto freeCell = [grid](Cell cell) {
    engine::Ref<NewCharacter> occupant;
    return grid && grid->Valid(cell) && cell.y <= 2 && !grid->FindOccupant(cell, occupant);
  };
  if (kind.type == CharacterType::Melee && tutorialStep && grid) {
    // The tutorial's melee buy lands next to a tier-0 melee fighter, to merge.
    const std::vector<NewCharacter*> bases = m->FindCharacter(kBaseMeleeId, Team::Player);
    if (!bases.empty()) {
      Cell base;
      grid->Snapping(bases.front()->Position(), base);
      // Neighbours are tried in the order x - 1, x + 1, y - 1, y + 1, and the first free one
      // decides. With the partner on (2, 1), cell (1, 1) is tried first, then (3, 1).
      for (const Cell cell : {Cell(base.x - 1, base.y), Cell(base.x + 1, base.y), Cell(base.x, base.y - 1),
                              Cell(base.x, base.y + 1)}) {
        if (!freeCell(cell)) continue;
        // Cell (0, 0) is not used here: if it is the first free neighbour, the search stops and
        // the general placement at the end takes over. For a partner on (1, 0) with (0, 0) free,
        // the other neighbours are not tried.
        if (cell.x != 0 || cell.y != 0) return m->NewCharacterTeamPlayer(kind.id, cell, position);
        break;
      }
    }
  }
  // Level 2 teaches a drag right after this buy, so the fighter gets a known starting cell when
  // that cell is free.
  if (kind.type == CharacterType::Range && Level() == 2 && freeCell(Cell(0, 0))) {
    return m->NewCharacterTeamPlayer(kind.id, Cell(0, 0), position);
  }
  return m->NewCharacterTeamPlayer(kind.id, kind.type, position);
}

void GameUIController::SpawnAds(const BuyKind& kind) {
  // The advert can outlast the HUD, so the callback holds a reference and checks it before
  // touching anything. An advert that was not rewarded changes nothing.
  KitSDK::OpenAdReward([self = engine::Ref<GameUIController>(this), &kind](bool rewarded) {
    GameUIController* hud = self.get();
    if (!hud || !rewarded) return;
    hud->StartScheduleHelpMerge();
    GameSound::Instance().PlayCharacterSound(kind.id);
    // The two fighters are placed independently: with one free cell left, the first is placed and
    // the second only brings up the tooltip.
    for (int i = 0; i < 2; ++i) {
      engine::Vector3 position;
      NewGameManager* m = hud->manager.get();
      if (m && m->NewCharacterTeamPlayer(kind.id, kind.type, position)) {
        hud->UpdateLayoutButton();
        hud->FxSpawnCharacterPosition(position);
        hud->UpdateCharacterData();
      } else {
        engine::Log::Error(std::string("can't spawn ") + kind.name + ", map is full");
        Tooltip("Map is full");
      }
    }
    GameData::Save();
    if (KIT::KitButton* button = (hud->*kind.adsButton).get()) button->ResetScale();
    const std::string prefix = std::string("ev_ads_") + kind.name + "_";
    Track(std::string("ev_ads_add_") + kind.name);
    const int level = Level();
    // Rounds the level up to a multiple of five by integer division: levels 1 to 5 give 5, level 6
    // gives 10, level 35 gives 35. A tracked level sends a second event, so level 7 reports both
    // 10 and 7.
    if (level <= 35) Track(prefix + std::to_string((level + 4) / 5 * 5));
    if (IsTrackedLevel(level)) Track(prefix + std::to_string(level));
  });
}

void GameUIController::StartGame() {
  if (!BoardReady("start")) return;
  if (NewGameManager* m = manager.get()) m->StartBattle();
  // ShowMergeHint does not check for a running fight itself, so a hint still waiting would show
  // its hand during the battle.
  KIT::Tween::Kill(helpMergeTutorial);
  TurnOnOffUIForBattle(false);
  ShowHideBtnGacha(false);
  TutorialStartFight();
  GameSound::Instance().StartFightSfx();
  if (ChestManager* chest = ChestManager::Instance()) chest->TurnOffChest();
}

// Places the fighter at once but takes the gems later, when the popup has finished hiding. The
// cost is held in pendingSummonGems_ in the meantime.
void GameUIController::SummonCharacter(const CharacterData& data) {
  if (!BoardReady("summon")) return;
  // Gems of summons placed while the popup closes are not yet taken.
  if (Data().gem - pendingSummonGems_ < data.gem) return;
  engine::Vector3 position;
  NewGameManager* m = manager.get();
  if (!m || !m->NewCharacterTeamPlayer(data.id, data.Type(), position)) {
    Tooltip("Map is full");
    return;
  }
  pendingSummonGems_ += data.gem;
  // The data and position are captured by value, because the callback may run after this call and
  // its arguments are gone.
  auto pay = [self = engine::Ref<GameUIController>(this), data, position] {
    GameUIController* hud = self.get();
    if (!hud) return;
    // The reservation is released in the same run that spends the gems, so the amount available to
    // the next summon stays the same: 10 - 6 before, 4 - 0 after.
    hud->pendingSummonGems_ -= data.gem;
    GameData& record = Data();
    record.ConsumeGem(data.gem);
    if (data.Type() == CharacterType::Melee) {
      record.SummonCharacterMelee(data.id);
    } else {
      record.SummonCharacterRange(data.id);
    }
    if (GemInfoView* gems = hud->gemInfoView.get()) gems->RefreshGem();
    hud->UpdateLayoutButton();
    hud->FxSpawnCharacterPosition(position);
    hud->UpdateCharacterData();
    hud->StartScheduleHelpMerge();
    GameData::Save();
    if (record.TriggerFirstSummonCharacter()) {
      KitSDK::AddTrackingEventAnalytics("ev_first_snorklet_" + std::to_string(data.id));
      if (record.level <= 20) KitSDK::AddTrackingEventAnalytics("ev_gem_first_snorklet_" + std::to_string(record.level));
    }
    GameSound::Instance().PlayCharacterSound(data.id);
  };
  // A popup that is no longer up never finishes a hide: pay at once.
  SummonPopup* popup = GetPopup<SummonPopup>();
  if (popup && popup->gameObject().activeInHierarchy()) {
    popup->Hide(pay);
  } else {
    pay();
  }
}

void GameUIController::CheckShowBtnGaCha() {
  const double coin = Coin();
  // The offer needs both fighters to be out of reach. With prices 50 and 60, 40 coins bring it up,
  // but 55 do not, as the melee can still be bought.
  if (priceOfMelee > coin && coin < priceOfRange && _canShowBtnGacha) ShowHideBtnGacha(true);
}

void GameUIController::ShowHideBtnGacha(bool isShow) {
  // Once the offer has been shown, every further call returns here, hide requests included, until
  // the flag is cleared. This keeps repeated buys and merges from restarting the countdown.
  if (_isShowBtnGacha) return;
  NewGameManager* m = manager.get();
  // The level manager's slot test can turn a request to show into a hide.
  isShow = isShow && m && m->HasMinimumFourSlot();
  KIT::KitButton* button = btnGacha.get();
  if (!button) return;
  button->gameObject().SetActive(isShow);
  // The scale has to be restored on showing, since an earlier offer ended by shrinking to 0.
  button->transform().SetLocalScale(isShow ? engine::Vector3(1, 1, 1) : engine::Vector3(0, 0, 1));
  if (!isShow) return;
  _isShowBtnGacha = true;
  if (engine::Component* animation = btnGachaAnimation.get()) animation->SetEnabled(true);
  engine::Image* fill = imgProgressGacha.get();
  if (!fill) return;
  fill->SetFillAmount(1);
  gachaFillTween_.Kill();
  gachaFillTween_ = engine::glide::Fill(*fill, 0, GACHA_COUNTDOWN)
                        .Ease(engine::glide::Ease::Linear)
                        .OnComplete(WhileAlive(this, [this] {
                          if (engine::Component* animation = btnGachaAnimation.get()) animation->SetEnabled(false);
                          KIT::KitButton* offer = btnGacha.get();
                          if (!offer) return;
                          engine::Ref<KIT::KitButton> ref(offer);
                          // The shrink reuses the countdown's handle, so pausing or killing that
                          // handle acts on whichever of the two is running.
                          gachaFillTween_ = engine::glide::Scale(offer->transform(), {0, 0, 1}, GACHA_SHRINK)
                                                .OnComplete([ref] { SetActive(ref, false); })
                                                .Play();
                        }))
                        .Play();
}

// Leaves _isShowBtnGacha as it is, so an offer taken or withdrawn does not come back through
// ShowHideBtnGacha until the flag is reset.
void GameUIController::ForceHideBtnGacha() {
  gachaFillTween_.Kill();
  SetActive(btnGacha, false);
}

void GameUIController::GachaCharacter() {
  // Stops the five-second countdown from running out behind the advert. It resumes from the same
  // point if no reward was earned.
  gachaFillTween_.Pause();
  KitSDK::OpenAdReward([self = engine::Ref<GameUIController>(this)](bool rewarded) {
    GameUIController* hud = self.get();
    if (!hud) return;
    if (!rewarded) {
      hud->gachaFillTween_.Resume();
      return;
    }
    if (NewGameManager* m = hud->manager.get()) m->HandleGachaCharacter();
    hud->ForceHideBtnGacha();
    Track("add_secret_box");
    if (IsTrackedLevel(Level())) Track("ev_ads_secret_" + std::to_string(Level()));
  });
}

void GameUIController::GachaCharacter(int characterId, Cell cell, engine::Vector3 position) {
  GameSound::Instance().PlayCharacterSound(characterId);
  engine::Vector3 placed;
  if (NewGameManager* m = manager.get()) m->NewCharacterTeamPlayer(characterId, cell, placed);
  // The effect plays at the position the caller passed, not at the one the placement wrote to
  // placed.
  FxSpawnCharacterPosition(position);
  UpdateCharacterData();
  GameData::Save();
}

// Only the beginning and the end of a drag matter here. The begin cell is remembered in
// beginDragCellData, and the end compares it with the cell under the release point.
void GameUIController::DragCharacter(NewCharacter*, DragState state, engine::Vector3 position) {
  NewGameManager::CharacterMatrix* grid = matrix.get();
  if (!grid) return;
  if (state == DragState::Begin) {
    if (grid->InsideMatrix(position)) grid->Snapping(position, beginDragCellData);
    TutorialDragBegan();
    return;
  }
  if (state != DragState::End) return;
  Cell cell;
  grid->Snapping(position, cell);
  const bool cellChanged = cell.x != beginDragCellData.x || cell.y != beginDragCellData.y;
  // The mark of a drag is stored before the board it made (each is a flush
  // of its own): a game killed between the two must not come back to the
  // drag step of the tutorial with the fighter already moved and no mark.
  if (!GameData::AnyTimeDragCharacter()) GameData::SetAnyTimeDragCharacter(true);
  // A fighter dropped back on its starting cell leaves the board copy and the save alone; the
  // tutorial is told either way.
  if (cellChanged) {
    UpdateCharacterData();
    StartScheduleHelpMerge();
    if (NewGameManager* m = manager.get()) m->Foreach(Team::Player, [](NewCharacter* c) { c->SortLayer(); });
    GameData::Save();
  }
  TutorialDragEnded(cellChanged);
}

void GameUIController::MergeCharacter(CharacterType type, int characterId, engine::Vector3 position) {
  GameSound::Instance().MergeSfx();
  GameSound::Instance().PlayCharacterSound(characterId);
  UpdateCharacterData();
  StartScheduleHelpMerge();
  // The merged board is stored before the effect starts, so the merge does not depend on the
  // animation finishing.
  GameData::Save();
  CharacterData record;
  const bool known = KIT::KitConfigManager::Get<Config::CharacterConfig>()->FindCharacter(characterId, record);
  // The gallery entry and the card wait for the effect to end. If the effect has no template or
  // clip, the callback runs inside this call, before the tutorial and summon steps below.
  PlayEffect(merge_vfx, position, 1, WhileAlive(this, [this, type, characterId, known, record] {
               GameData& data = Data();
               // A true answer ends the callback here, with no gallery entry, no save and no
               // popup.
               const bool inGallery =
                   type == CharacterType::Melee ? data.IsNewMelee(characterId) : data.IsNewRange(characterId);
               if (inGallery) return;
               data.AddGalleryCharacter(characterId);
               GameData::Save();
               // A fighter absent from the configuration still gets its gallery entry; only the
               // card is skipped, as there is no record to fill it.
               if (!known) return;
               if (auto* popup = GetPopup<NewCharacterPopup>()) {
                 popup->Init(record);
                 popup->Show();
               }
             }));
  TutorialMerged();
  TriggerSummonMerge(type);
  UpdateLayoutButton();
  CheckShowBtnGaCha();
}

void GameUIController::TriggerSummonMerge(CharacterType type) {
  GameData& data = Data();
  std::vector<int> unlocked;
  for (const auto& record : KIT::KitConfigManager::Get<Config::CharacterConfig>()->Characters()) {
    if (record.Type() == type && data.IsUnlockCharacter(record.id)) unlocked.push_back(record.id);
  }
  // The highest unlocked fighter is held back from the summon list, so a single one adds nothing.
  if (unlocked.size() < 2) return;
  std::sort(unlocked.begin(), unlocked.end());
  // After the sort the last id is the highest and is left out: unlocked ids 100, 101 and 102 add
  // 100 and 101.
  for (std::size_t i = 0; i + 1 < unlocked.size(); ++i) data.AddCharacterToSummonList(unlocked[i]);
}

// Each board change restarts the wait, so the hint appears only after a quiet spell. Below level 5
// the hand belongs to the tutorial, and during a fight there is nothing to merge.
void GameUIController::StartScheduleHelpMerge() {
  NewGameManager* m = manager.get();
  if (Level() < 5 || !m || m->IsRunning()) return;
  KIT::Tween::Kill(helpMergeTutorial);
  helpMergeTutorial = KIT::Tween::Wait(static_cast<float>(Const::MERGE_HELP_DURATION), WhileAlive(this, [this] {
                                         ShowMergeHint();
                                       }));
}

void GameUIController::ShowMergeHint() {
  NewGameManager* m = manager.get();
  NewGameManager::CharacterMatrix* grid = matrix.get();
  if (!m || !grid) return;
  // The map is ordered by id, so the lowest id with a pair wins: with two fighters of id 0 and two
  // of id 100, the hand shows the id 0 pair. Fighters of the maximum tier are left out.
  std::map<int, std::vector<NewCharacter*>> byId;
  m->Foreach(Team::Player, [&byId](NewCharacter* c) {
    if (!Const::IsMaximumCharacterId(c->Id)) byId[c->Id].push_back(c);
  });
  for (const auto& [id, fighters] : byId) {
    if (fighters.size() < 2) continue;
    if (Scripts::TutorialPopup* hand = tutorialPopup.get()) {
      hand->Show(grid->Snapping(fighters[0]->Position()), grid->Snapping(fighters[1]->Position()), false);
    }
    return;
  }
}

// Rebuilds the whole list of the player's fighters from their positions and replaces the one in
// the record. It does not write to storage; callers follow it with GameData::Save. Without a
// manager or grid the previous copy stays.
void GameUIController::UpdateCharacterData() {
  NewGameManager* m = manager.get();
  NewGameManager::CharacterMatrix* grid = matrix.get();
  if (!m || !grid) return;
  std::vector<GameData::LevelCellData> cells;
  m->Foreach(Team::Player, [&cells, grid](NewCharacter* c) {
    Cell cell;
    grid->Snapping(c->Position(), cell);
    cells.emplace_back(cell.x, cell.y, c->Id);
  });
  Data().UpdateCharacterCellData(std::move(cells));
}

void GameUIController::FxSpawnCharacterPosition(engine::Vector3 position) {
  PlayEffect(spawn_vfx, position, kSpawnEffectScale, nullptr);
}

// Runs afterEffect even when there is no effect to play, so callers can hang game logic on it. The
// duration stays 0 unless a copy with a skeleton reports a clip length.
void GameUIController::PlayEffect(const KIT::KitPool::TemplateRef& effect, engine::Vector3 position, float scale,
                                  std::function<void()> afterEffect) {
  engine::GameObject* copy = effect ? KIT::KitPool::Instantiate(effect) : nullptr;
  float duration = 0;
  if (copy) {
    copy->transform().SetPosition(position);
    copy->transform().SetLocalScale({scale, scale, scale});
    if (auto* skeleton = copy->GetComponent<SkeletonBase>()) duration = skeleton->SetAnim(0, kEffectClip, false);
  }
  engine::Ref<engine::GameObject> ref(copy);
  auto finish = [ref, afterEffect = std::move(afterEffect)] {
    // The reference is checked again because the copy may be gone by the time the wait ends.
    if (engine::GameObject* live = ref.get()) KIT::KitPool::Destroy(live);
    if (afterEffect) afterEffect();
  };
  // A wait of no length never ends: an effect without a clip finishes at once.
  if (duration > 0) {
    KIT::Tween::Wait(duration, std::move(finish));
  } else {
    finish();
  }
}

}  // namespace Game::Battle
