// The HUD's shell: creation and start, the popups, the level events, the
// counters' layering and the buttons' layout.
#include "screens/hud/GameUIController.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticles.h"
#include "framework/core/KitConfigManager.h"
#include "framework/core/RoutineUtils.h"
#include "framework/tween/Tween.h"
#include "framework/ui/KitButton.h"
#include "game/battle/Const.h"
#include "game/battle/HudSeam.h"
#include "game/data/GameData.h"
#include "screens/entry/GameEntry.h"
#include "screens/hud/HudSupport.h"
#include "screens/popups/ButtonPriceComponent.h"
#include "screens/popups/ChestPopup.h"
#include "screens/popups/DailyRewardPopup.h"
#include "screens/popups/MyCardsPopup.h"
#include "screens/popups/NewCharacterPopup.h"
#include "screens/popups/SettingPopup.h"
#include "screens/popups/SummonPopup.h"
#include "screens/popups/WinLosePopup.h"
#include "screens/views/CoinInfoView.h"
#include "screens/views/GemInfoView.h"
#include "screens/views/ChestHudSeam.h"
#include "screens/views/UIProcessUnlockBG.h"
#include "services/sdk/SDKManager.h"
#include "services/sdk/VQ_Data.h"

namespace Game::Battle {

using KIT::Template::Scripts::GameData;
using VelquorSDK::VQ_Data;
using namespace Hud;

void GameUIController::Awake() {
  for (const auto* button : {&btn_start, &btn_melee, &btn_range}) {
    if (KIT::KitButton* b = button->get()) b->enableSound = false;
  }
  Subscribe();
  if (engine::GameObject* cheat = cheatContainer.get()) cheat->SetActive(false);
  // The seam keeps this callback beyond the call, so it holds a Ref and does nothing once the HUD
  // is gone. OnDestroy clears it as well.
  HudSeam::SetUpdateLayoutButton([self = engine::Ref<GameUIController>(this)] {
    if (self) self->UpdateLayoutButton();
  });
  // One Ref is shared by the four chest callbacks. Without a live HUD they answer false, nullptr
  // or a price of 0 instead of reaching into a destroyed object.
  const engine::Ref<GameUIController> self(this);
  ChestHudSeam::Install({.IsAnyPopupActive = [self] { return self && self->IsAnyPopupActive(); },
                         .GetChestPopup = [self] { return self ? self->GetPopup<ChestPopup>() : nullptr; },
                         .PriceOfMelee = [self] { return self ? self->PriceOfMelee() : 0.0; },
                         .PriceOfRange = [self] { return self ? self->PriceOfRange() : 0.0; }});
}

// Undoes what Awake and Start set up. The seams are cleared first, so other code can no longer
// call in while the listeners, timers and tweens are being removed.
void GameUIController::OnDestroy() {
  HudSeam::SetUpdateLayoutButton(nullptr);
  ChestHudSeam::Clear();
  Unsubscribe();
  KIT::Tween::Kill(helpMergeTutorial);
  KIT::Tween::Kill(dailyNotifyTimer_);
  gachaFillTween_.Kill();
  VQ_Singleton<GameUIController>::OnDestroy();
}

void GameUIController::OnEnable() {
  // The flag pairs each subscription with one removal, so a repeated enable adds no second
  // listener. The listener captures this directly and therefore relies on OnDisable to take it
  // away.
  if (!coinChangeSubscribed_) {
    coinChangeToken_ = Const::CoinChangeAddListener([this](double spent) { HandleCoinChange(spent); });
    coinChangeSubscribed_ = true;
  }
}

void GameUIController::OnDisable() {
  if (coinChangeSubscribed_) Const::CoinChangeRemoveListener(coinChangeToken_);
  coinChangeSubscribed_ = false;
}

void GameUIController::HandleCoinChange(double) {
  // The amount spent is ignored because UpdateLayoutButton reads the current coins itself. Up to
  // and including level 4, a coin change does not lay the buttons out again.
  if (Level() > 4) UpdateLayoutButton();
}

void GameUIController::Subscribe() {
  // Binds a button to a member function and stores the matching remover. A button the scene left
  // unset is skipped. The remover copies the Ref and tests it again, since the button can be
  // destroyed before the HUD.
  const auto click = [this](const engine::Ref<KIT::KitButton>& button, void (GameUIController::*handler)()) {
    KIT::KitButton* b = button.get();
    if (!b) return;
    const engine::ListenerToken token = b->OnClicked.Add([this, handler] { (this->*handler)(); });
    unsubscribers_.push_back([button, token] {
      if (KIT::KitButton* live = button.get()) live->OnClicked.Remove(token);
    });
  };
  click(btn_summon, &GameUIController::OpenSummon);
  click(btn_melee, &GameUIController::SpawnMelee);
  click(btn_range, &GameUIController::SpawnRange);
  click(btn_melee_ads, &GameUIController::SpawnMeleeAds);
  click(btn_range_ads, &GameUIController::SpawnRangeAds);
  click(btn_start, &GameUIController::StartGame);
  // The cast picks the overload without arguments; the other GachaCharacter, which takes an id, a
  // cell and a position, answers the manager's event below.
  click(btnGacha, static_cast<void (GameUIController::*)()>(&GameUIController::GachaCharacter));
  click(btn_daily, &GameUIController::OpenDailyReward);
  click(btn_setting, &GameUIController::Btn_setting_OnClicked);
  click(btn_MyCards, &GameUIController::Btn_OpenMyCards);

  if (NewGameManager* m = manager.get()) {
    Listen(manager, m->OnDragCharacter, [this](NewCharacter* c, DragState s, engine::Vector3 p) { DragCharacter(c, s, p); });
    Listen(manager, m->OnMergeCharacter,
           [this](Config::CharacterType t, int id, engine::Vector3 p) { MergeCharacter(t, id, p); });
    Listen(manager, m->OnGachaCharacter, [this](int id, Cell cell, engine::Vector3 p) { GachaCharacter(id, cell, p); });
    Listen(manager, m->OnBlockUI, [this](bool isBlock) {
      if (engine::GameObject* block = blockUI.get()) block->SetActive(isBlock);
    });
    Listen(manager, m->OnLastAlive, [this](Team team) {
      // _isWin and the streak are set before Win() or Lose() runs, and InitLevel reads both later.
      // Wins in a row count 1, 2, 3, 4, 5 and then 1 again, and a loss sets the streak to 0.
      _isWin = team == Team::Player;
      if (_isWin) {
        _countWinLevel = _countWinLevel < 5 ? _countWinLevel + 1 : 1;
        Win();
      } else {
        _countWinLevel = 0;
        Lose();
      }
    });
    Listen(manager, m->OnInitLevel, [this] { InitLevel(); });
  }

  // Popups are looked up in lstBasepoup, and one that is not in the list is simply not listened
  // to. The same holds for each popup below.
  if (auto* summon = FindPopup<SummonPopup>(lstBasepoup)) {
    engine::Ref<SummonPopup> ref(summon);
    Listen(ref, summon->OnBeginHide, [this] { TriggerSummonClosePopup(); });
    Listen(ref, summon->OnSummonCharacter, [this](const CharacterData& data) { SummonCharacter(data); });
    Listen(ref, summon->OnOpened, [this] { SummonPopupOpen(); });
    Listen(ref, summon->OnHided, [this] { SummonPopupHide(); });
  }
  if (auto* cards = FindPopup<MyCardsPopup>(lstBasepoup)) {
    Listen(engine::Ref<MyCardsPopup>(cards), cards->OnOpened, [this] {
      if (KIT::KitButton* b = btn_MyCards.get()) b->ResetScale();
    });
  }
  if (auto* setting = FindPopup<SettingPopup>(lstBasepoup)) {
    Listen(engine::Ref<SettingPopup>(setting), setting->OnOpened, [this] {
      if (KIT::KitButton* b = btn_setting.get()) b->ResetScale();
    });
  }
  if (auto* result = FindPopup<WinLosePopup>(lstBasepoup)) {
    engine::Ref<WinLosePopup> ref(result);
    Listen(ref, result->OnHided, [this] { CloseWinLosePopup(); });
    Listen(ref, result->OnOpened, [this] { OpenWinLosePopup(); });
    Listen(ref, result->OnEarnCoin, [this](double coin) { EarnCoin(coin); });
    Listen(ref, result->OnEarnGem, [this](int before, int gem) { OnlyEarnGemVfx(before, gem); });
  }
  if (auto* announcement = FindPopup<NewCharacterPopup>(lstBasepoup)) {
    Listen(engine::Ref<NewCharacterPopup>(announcement), announcement->OnHided, [this] { UpdateButtonSummonNotify(); });
  }
  if (auto* chest = FindPopup<ChestPopup>(lstBasepoup)) {
    Listen(engine::Ref<ChestPopup>(chest), chest->OnEarnCoin, [this](double coin) { EarnCoin(coin); });
  }
  if (auto* daily = FindPopup<DailyRewardPopup>(lstBasepoup)) {
    engine::Ref<DailyRewardPopup> ref(daily);
    Listen(ref, daily->OnClaimGem, [this](int gem) { EarnGem(gem); });
    // While the daily reward popup is open, the resource counters are drawn above it; hiding it
    // puts them back behind the popups.
    Listen(ref, daily->OnOpened, [this] { IncreaseLayerResourceCanvas(); });
    Listen(ref, daily->OnHided, [this] { DecreaseLayerResourcesCanvas(); });
  }
}

void GameUIController::Unsubscribe() {
  for (const auto& remove : unsubscribers_) remove();
  // Emptying the list makes a second call harmless.
  unsubscribers_.clear();
}

void GameUIController::Start() {
  // Init runs before the layout, because UpdateLayoutButton reads the manager's fighter count and
  // price multiples.
  if (NewGameManager* m = manager.get()) m->Init();
  UpdateLayoutButton();
  KIT::Utils::RoutineUtils::WaitNextFrame(this, [this] { CheckTutorial(); }, 5);
  StartScheduleHelpMerge();
  SetActive(bannerMask, KitSDK::IsSatisfyShowBannerCondition());
  UpdateButtonSummonNotify();
  StartTriggerNotifyDailyReward();
  // The report waits a quarter of a second after Start, so even with a full bar the loading screen
  // still covers the HUD's first frames, including the tutorial check five frames in if the frame
  // rate allows.
  KIT::Utils::RoutineUtils::WaitInvoke(this, 0.25f, [this] { ReportReady(); });
}

void GameUIController::ReportReady() {
  // The loading screen goes once its bar is full and this report has come;
  // a main scene started on its own has no entry scene.
  if (Scripts::GameEntry* entry = Scripts::GameEntry::Instance()) {
    // The flag has to be set first, because CheckDestroy tests it. If the bar is not full yet,
    // CheckDestroy does nothing here and a later AddProgress completes the hand-off.
    entry->TriggerNewSceneReady();
    entry->CheckDestroy();
  }
}

bool GameUIController::IsAnyPopupActive() const {
  for (const auto& popup : lstBasepoup) {
    // Tests activity in the whole hierarchy, so a popup under an inactive parent does not count.
    // Destroyed or unset entries are skipped.
    if (const Scripts::BasePopup* p = popup.get(); p && p->gameObject().activeInHierarchy()) return true;
  }
  return false;
}

void GameUIController::OpenSummon() {
  if (auto* popup = GetPopup<SummonPopup>()) popup->Show();
  // The tap is tracked even when no summon popup was found.
  VelquorSDK::SDKManager::AddTrackingEvent("ev_btn_summon");
}

void GameUIController::OpenDailyReward() {
  if (auto* popup = GetPopup<DailyRewardPopup>()) popup->Show();
}

void GameUIController::Btn_OpenMyCards() {
  if (auto* popup = GetPopup<MyCardsPopup>()) popup->Show();
}

void GameUIController::Btn_setting_OnClicked() {
  if (auto* popup = GetPopup<SettingPopup>()) popup->Show();
}

void GameUIController::InitLevel() {
  const int level = Level();
  if (UIProcessUnlockBG* bar = processUnlockBG.get()) bar->Init(level);
  _isShowBtnGacha = false;
  // The gacha button is allowed when the last result on record is not a win, or at the fifth win
  // in a row. After four straight wins _countWinLevel is 4 and the button stays barred.
  _canShowBtnGacha = !_isWin || _countWinLevel > 4;
  UpdateResources();
  UpdateStatusButtonSummon();
  SetActive(bannerMask, KitSDK::IsSatisfyShowBannerCondition());
  UpdateStatusButtonDailyReward();
  UpdateButtonSummonNotify();
  // GameEntry sets this flag and asks for the banner itself when it removes the loading screen.
  // Here the banner is only brought back at a level start that finds it missing.
  if (KitSDK::IsEnterGameUseForAdsResume() && !KitSDK::IsBannerDisplayed()) KitSDK::ShowBanner();
}

void GameUIController::UpdateLayoutButton() {
  const int level = Level();
  const double coin = Coin();
  // While one of these tutorial steps runs, LayoutBuyButton leaves the visibility of the buy
  // buttons alone, so the step keeps control of them.
  const bool tutorialRuns = insideTutorialStartFighting || insideTutorialBuyMoveCharacter ||
                            insideTutorialDragCharacter || insideTutorialBuyMergeCharacter ||
                            insideTutorialMergeCharacter;
  // Both calls come before the coin test below, because they refresh the prices it compares.
  LayoutBuyButton(Melee(), level, coin, tutorialRuns);
  LayoutBuyButton(Range(), level, coin, tutorialRuns);
  // Below level 4 the start button is left as it is. From level 4 it shows only while the player
  // has at least one fighter on the board.
  if (level >= 4) {
    NewGameManager* m = manager.get();
    SetActive(btn_start, m && m->Count(Team::Player) > 0);
  }
  // Ends the buying step once the coins no longer cover one of the two kinds. Below level 4 both
  // prices are 0, so this does not happen there unless the coins are negative.
  if (coin < priceOfRange || coin < priceOfMelee) FinishTutorialBuy2Character();
  if (engine::Text* label = txt_level.get()) label->SetText("Level " + std::to_string(level));
}

void GameUIController::LayoutBuyButton(const BuyKind& kind, int level, double coin, bool tutorialRuns) {
  // kind holds member pointers, so one method serves both melee and range. The reference writes
  // straight into the price member of the HUD, which starts at 0 and stays 0 below level 4.
  double& price = this->*kind.price;
  price = 0;
  if (level >= 4) {
    NewGameManager* m = manager.get();
    const int multiple = m ? m->GetMultiplePrice(Team::Player, kind.type) : 0;
    // The price function counts from zero, so a multiple of 3 asks for priceOf(2).
    price = kind.priceOf(multiple - 1);
  }
  const engine::Ref<KIT::KitButton>& buy = this->*kind.button;
  if (KIT::KitButton* b = buy.get()) {
    if (auto* label = b->gameObject().GetComponent<Scripts::ButtonPriceComponent>()) {
      label->SetPrice(price);
      label->SetActiveIcon(level >= 4);
    }
  }
  // From level 4 the advert button and the buy button take turns: at a price of 80, 50 coins show
  // the advert button and 80 coins show the buy button. During a tutorial step only the advert
  // button follows the coins.
  SetActive(this->*kind.adsButton, coin < price && level >= 4);
  if (!tutorialRuns && level >= 4) SetActive(buy, coin >= price);
}

void GameUIController::UpdateResources() {
  GemInfoView* gems = gemInfoView.get();
  if (!gems) return;
  const int level = Level();
  // The counter first shows one level after the configured one: with a value of 5, it is hidden at
  // level 5 and visible from level 6.
  const int firstGemLevel = VQ_Data::GetIntData(Const::LEVEL_SHOW_WIN_GEM);
  if (VQ_Data::GetBoolData(Const::ENABLE_GEM_REMOTE_CONFIG) && level >= firstGemLevel + 1) {
    // The first level that shows the counter keeps the old number, so the
    // gems of the win that led there count up from it.
    if (!(level == firstGemLevel + 1 && !isFirstGemEnable)) gems->RefreshGem();
    gems->Show();
  } else {
    // Clearing the flag here makes the first visible level skip RefreshGem. With a configured
    // level of 5, level 5 refreshes the hidden counter, level 6 shows that number unchanged, and
    // level 7 refreshes again.
    isFirstGemEnable = false;
    gems->RefreshGem();
    gems->Hide();
  }
}

void GameUIController::UpdateStatusButtonSummon() {
  const bool show = VQ_Data::GetBoolData(Const::ENABLE_GEM_REMOTE_CONFIG) &&
                    Level() >= VQ_Data::GetIntData(Const::LEVEL_SHOW_SUMMON);
  SetActive(btn_summon, show);
  if (!show) return;
  // The sparkle is placed one frame later, so it takes the button's position after the button has
  // been switched on and any layout has moved it. Both objects are looked up again inside the
  // callback, since they may be gone by then.
  KIT::Utils::RoutineUtils::WaitNextFrame(this, [this] {
    KIT::KitButton* button = btn_summon.get();
    engine::UIParticles* sparkle = fx_summon.get();
    if (!button || !sparkle) return;
    sparkle->transform().SetPosition(button->transform().position());
    sparkle->Play();
    sparkle->gameObject().SetActive(true);
  }, 1);
}

void GameUIController::UpdateStatusButtonDailyReward() {
  const bool enabled = VQ_Data::GetBoolData(Const::ENABLE_DAILY_REWARD_REMOTE_CONFIG);
  const int firstLevel = VQ_Data::GetIntData(Const::LEVEL_SHOW_DAILY_REWARD);
  const int level = Level();
  SetActive(btn_daily, enabled && level >= firstLevel);
  // This method runs at every level start and also when the menus return after a battle. The flag,
  // set before the popup opens, keeps it from opening again on the next of those calls.
  if (level == firstLevel && enabled && !isFirstOpenDailyReward) {
    isFirstOpenDailyReward = true;
    OpenDailyReward();
  }
}

void GameUIController::StartTriggerNotifyDailyReward() {
  // Ending an earlier timer first leaves a single one running, and its handle is what OnDestroy
  // uses to stop it.
  KIT::Tween::Kill(dailyNotifyTimer_);
  dailyNotifyTimer_ = KIT::Tween::Timer(
      1,
      [self = engine::Ref<GameUIController>(this)] {
        if (self) SetActive(self->dailyNotifyObj, Const::CanClaimDailyRewardFree());
        return 1.0f;
      },
      nullptr);
  // Apart from the opening at the first level, the popup also opens at start whenever a free
  // reward is waiting, at any level from the configured one on.
  if (Level() >= VQ_Data::GetIntData(Const::LEVEL_SHOW_DAILY_REWARD) &&
      VQ_Data::GetBoolData(Const::ENABLE_DAILY_REWARD_REMOTE_CONFIG) && Const::CanClaimDailyRewardFree()) {
    OpenDailyReward();
  }
}

void GameUIController::TurnOnOffUIForBattle(bool turnOn) {
  SetActive(parentUIBattle, turnOn);
  // The settings and card buttons appear from level 4, and they are hidden during a battle
  // whatever the level.
  const bool menus = turnOn && Level() > 3;
  SetActive(btn_setting, menus);
  SetActive(btn_MyCards, menus);
  // Turning the menus back on goes through the status methods instead of plainly showing the
  // buttons, because level and remote config decide whether each may appear.
  if (turnOn) {
    UpdateStatusButtonDailyReward();
    UpdateStatusButtonSummon();
    UpdateButtonSummonNotify();
  } else {
    SetActive(btn_daily, false);
    SetActive(btn_summon, false);
    if (engine::UIParticles* sparkle = fx_summon.get()) {
      sparkle->Stop();
      sparkle->gameObject().SetActive(false);
    }
  }
}

void GameUIController::UpdateButtonSummonNotify() {
  GameData& data = Data();
  int unlocked = 0, seen = 0;
  for (const auto& record : KIT::KitConfigManager::Get<Config::CharacterConfig>()->Characters()) {
    if (data.IsUnlockCharacter(record.id)) ++unlocked;
    if (data.IsCharacterInsideSummonList(record.id)) ++seen;
  }
  // Compares counts, not ids: 7 unlocked characters with 5 of them in the summon list light the
  // badge, and 7 with 7 turn it off.
  SetActive(summonNotifyObj, seen < unlocked);
}

void GameUIController::TriggerSummonClosePopup() {
  GameData& data = Data();
  for (const auto& record : KIT::KitConfigManager::Get<Config::CharacterConfig>()->Characters()) {
    // Once the popup begins to hide, each unlocked character counts as seen. The badge can then go
    // off without a recount.
    if (data.IsUnlockCharacter(record.id)) data.AddCharacterToSummonList(record.id);
  }
  SetActive(summonNotifyObj, false);
}

void GameUIController::SummonPopupOpen() {
  if (engine::UIParticles* sparkle = fx_summon.get()) {
    sparkle->Stop();
    sparkle->gameObject().SetActive(false);
  }
}

void GameUIController::SummonPopupHide() {
  if (engine::UIParticles* sparkle = fx_summon.get()) {
    sparkle->gameObject().SetActive(true);
    sparkle->Play();
  }
}

void GameUIController::IncreaseLayerResourceCanvas() {
  auto* daily = FindPopup<DailyRewardPopup>(lstBasepoup);
  engine::Canvas* canvas = canvasResources.get();
  // The popup's state is checked again here instead of relying on the event alone, so the counters
  // rise only while it is really on screen.
  if (canvas && daily && daily->gameObject().activeInHierarchy()) canvas->SetSortingOrder(DEPTH_OVER_POPUP);
}

void GameUIController::DecreaseLayerResourcesCanvas() {
  auto* daily = FindPopup<DailyRewardPopup>(lstBasepoup);
  engine::Canvas* canvas = canvasResources.get();
  // Lowers the counters when the popup is inactive or absent. The hide event therefore has to
  // arrive after the popup's object has gone inactive; otherwise the counters stay on top.
  if (canvas && !(daily && daily->gameObject().activeInHierarchy())) canvas->SetSortingOrder(DEPTH_BEHIND_POPUP);
}

void GameUIController::CloseWinLosePopup() {
  // The tutorial check runs before Init sets the manager up again, whereas at Start it follows
  // some frames later. The layout comes after Init because it reads the manager's counts, and the
  // menus return before the check for a new background popup.
  CheckTutorial();
  if (NewGameManager* m = manager.get()) m->Init();
  UpdateLayoutButton();
  StartScheduleHelpMerge();
  TurnOnOffUIForBattle(true);
  CheckShowPopupNewBg();
}

}  // namespace Game::Battle
