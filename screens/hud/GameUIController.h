#pragma once
// The in-level HUD of the main scene and the road of a level from its side:
// it starts the first level, lays out the buttons by level, coins and remote
// switches, sells fighters and places the advert-paid and gem-paid ones,
// offers the secret box, reacts to drags and merges, copies the board into
// the save record, turns the end of a fight into rewards and the result
// popup, and starts the next level when that popup has hidden.
//
// One per main scene (VQ_Singleton: others reach it through Instance()). The
// scene sets the fields before the object is first active; the creation step
// wires the buttons, the level manager's events and the popups' events.
//
// A level, from the HUD's side:
//   OnInitLevel -> InitLevel (and UpdateLayoutButton through HudSeam)
//   -> buys, drags, merges -> StartGame -> TurnOnOffUIForBattle(false)
//   -> OnLastAlive -> Win or Lose -> the result popup
//   -> CloseWinLosePopup -> NewGameManager::Init -> OnInitLevel ...
//
// Timing: the merge hint, the effects and the result popup's delays run on
// the in-house tween manager (they stand still while an advert shows); the ready report, the layout refresh after a coin
// payout and the new-background delay are routines in game time; the secret
// box's countdown is an interface tween (glide).
//
// The player's progress is written to storage (GameData::Save) after each
// level's rewards are credited, after each purchase (with coins, gems or an
// advert), each gem spend and each board change by a drag or a merge,
// besides the entry scene's save points: a process that is killed loses at
// most the move in hand.
//
// The first four levels teach the game with the tutorial's hand: each
// level's set-up (CheckTutorial) picks the step from the level and the
// stored step flags of GameData, shows only the buttons of the taught
// action, and the buys, drags, merges and the start of the fight complete
// the steps, each sending its analytics event:
//   1  start fighting                 the start hand            "v4_tut_done_step_001"
//   2  buy a ranged fighter           the range button, masked  "..._002"
//   2  drag it up two cells           the drag hand, no button  "..._003", at the fight "..._004"
//   3  buy a melee fighter            the centred melee button  "..._005"
//   3  merge the two tier-0 melees    the drag hand             "..._006"
//   3  fight after the merge          the start hand            "..._007"
//   4  buy both types                 the hand and a pulse going from one buy button to the other
// A step that ends takes its hand, its pulse and its flags with it: a
// delayed hand shows only while its step still runs.
//
// The class in files: this header and GameUIController.cpp (shell, layout,
// popups), GameUIControllerBoard.cpp (buying, the secret box, drags, merges,
// the merge hint, the board copy, effects), GameUIControllerLevelEnd.cpp
// (result, rewards, the new background), GameUIControllerTutorial.cpp (the
// tutorial's steps).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Handle.h"
#include "framework/core/KitPool.h"
#include "framework/core/TypeName.h"
#include "framework/core/VQ_Singleton.h"
#include "framework/tween/TweenCore.h"
#include "game/battle/Cell.h"
#include "game/battle/DragState.h"
#include "game/battle/NewGameManager.h"
#include "game/battle/Team.h"
#include "game/config/CharacterConfig.h"
#include "game/config/CharacterType.h"
#include "screens/popups/BasePopup.h"

namespace engine {
class Canvas;
class Image;
class Text;
class UIParticles;
}  // namespace engine
namespace KIT {
class KitButton;
}
class CoinInfoView;
class GemInfoView;
class UIProcessUnlockBG;
namespace Game::Scripts {
class TutorialPopup;
}

namespace Game::Battle {

class NewCharacter;

class GameUIController : public VelquorSDK::VQ_Singleton<GameUIController> {
 public:
  using CharacterData = Config::CharacterConfig::CharacterData;

  // Sorting orders of canvasResources: over the popups while the daily
  // reward pays out, behind them otherwise.
  static constexpr int DEPTH_OVER_POPUP = 10001;
  static constexpr int DEPTH_BEHIND_POPUP = 9998;
  // World offsets of the tutorial hand from the start button and a buy button.
  static constexpr engine::Vector3 OFFSET_TUTORIAL_BUTTON_START{0.8f, -0.35f, 0};
  static constexpr engine::Vector3 OFFSET_TUTORIAL_BUTTON_BUY{0.25f, -0.55f, 0};
  // Seconds of the secret-box offer's countdown and of its shrinking.
  static constexpr float GACHA_COUNTDOWN = 5;
  static constexpr float GACHA_SHRINK = 0.25f;
  static constexpr int COIN_PARTICLES = 10;
  static constexpr int GEM_PARTICLES = 6;

  // ---- the scene ----
  engine::Ref<NewGameManager::CharacterMatrix> matrix;
  engine::Ref<NewGameManager> manager;
  engine::Ref<engine::GameObject> cheatContainer;
  engine::Ref<engine::Text> txt_level;
  // The controls shown only outside a fight.
  engine::Ref<engine::GameObject> parentUIBattle;
  engine::Ref<KIT::KitButton> btn_start;
  // Each carries a Game::Scripts::ButtonPriceComponent.
  engine::Ref<KIT::KitButton> btn_melee;
  engine::Ref<KIT::KitButton> btn_range;
  engine::Ref<KIT::KitButton> btn_melee_ads;
  engine::Ref<KIT::KitButton> btn_range_ads;
  engine::Ref<KIT::KitButton> btn_setting;
  engine::Ref<KIT::KitButton> btn_MyCards;
  engine::Ref<KIT::KitButton> btn_summon;
  engine::Ref<engine::GameObject> summonNotifyObj;
  engine::Ref<KIT::KitButton> btn_daily;
  engine::Ref<engine::GameObject> dailyNotifyObj;
  engine::Ref<CoinInfoView> coinInfoView;
  engine::Ref<GemInfoView> gemInfoView;
  engine::Ref<KIT::KitButton> btnGacha;
  engine::Ref<engine::Image> imgProgressGacha;
  // The offer button's own animation, enabled while the offer counts down.
  engine::Ref<engine::Component> btnGachaAnimation;
  // Full-screen overlay (with a BlockUI) that blocks the HUD's input.
  engine::Ref<engine::GameObject> blockUI;
  engine::Ref<engine::GameObject> bannerMask;
  std::vector<engine::Ref<Scripts::BasePopup>> lstBasepoup;
  engine::Ref<UIProcessUnlockBG> processUnlockBG;
  // The tutorial's hand, also the merge hint's.
  engine::Ref<Scripts::TutorialPopup> tutorialPopup;
  // Skeletal effects whose root carries a SkeletonBase with the clip "animation".
  KIT::KitPool::TemplateRef merge_vfx;
  KIT::KitPool::TemplateRef spawn_vfx;
  // The coin and gem bursts fly into the counters; each arrival is wired to
  // DoCallbackCoinCollection or DoCallbackGemCollection.
  engine::Ref<engine::UIParticles> fx_coin;
  engine::Ref<engine::UIParticles> fx_gem;
  // The sparkle on the summon button.
  engine::Ref<engine::UIParticles> fx_summon;
  engine::Ref<engine::Canvas> canvasResources;

  // ---- state ----
  double priceOfMelee = 0;
  double priceOfRange = 0;
  bool insideTutorialStartFighting = false;
  bool insideTutorialDragCharacter = false;
  bool insideTutorialBuyMoveCharacter = false;
  bool insideTutorialBuyMergeCharacter = false;
  bool insideTutorialMergeCharacter = false;
  bool insideTutorialBuy2Character = false;
  Cell beginDragCellData;
  KIT::TweenCore helpMergeTutorial;
  // The pulse of a buy button in the level-4 step.
  engine::RoutineHandle tutorialButtonRoutine;
  bool _isWin = true;
  bool _isShowBtnGacha = false;
  bool _canShowBtnGacha = false;
  int _countWinLevel = 0;
  int numberOfCoinCollectionVfx = 0;
  int maximumNumberOfCoinCollectionVfx = 0;
  double coinDeltaCollection = 0;
  double coinBeforeStartCollection = 0;
  int numberOfGemCollectionVfx = 0;
  int maximumNumberOfGemCollectionVfx = 0;
  float gemDeltaCollection = 0;
  int gemBeforeStartCollection = 0;
  bool isFirstOpenDailyReward = false;
  bool isFirstGemEnable = true;

  // ---- for the level manager, and for the chest and its popup (which
  // reach them through ChestHudSeam, installed by the creation step) ----
  // Prices and button visibility (below).
  void UpdateLayoutButton();
  // The first popup of the list that is a T; none (logged) when there is none.
  template <class T>
  T* GetPopup() const {
    for (const auto& popup : lstBasepoup) {
      if (T* found = dynamic_cast<T*>(popup.get())) return found;
    }
    engine::Log::Error("Popup of type " + KIT::ShortTypeName(typeid(T)) + " not found in the list.");
    return nullptr;
  }
  bool IsAnyPopupActive() const;
  double PriceOfMelee() const { return priceOfMelee; }
  double PriceOfRange() const { return priceOfRange; }

  // ---- buttons ----
  void OpenSummon();
  void OpenDailyReward();
  void Btn_OpenMyCards();
  void Btn_setting_OnClicked();

  // ---- shell and layout ----
  void InitLevel();
  void UpdateResources();
  void UpdateStatusButtonSummon();
  void UpdateStatusButtonDailyReward();
  void TurnOnOffUIForBattle(bool turnOn);
  void StartTriggerNotifyDailyReward();
  void UpdateButtonSummonNotify();
  void TriggerSummonClosePopup();
  void SummonPopupOpen();
  void SummonPopupHide();
  void IncreaseLayerResourceCanvas();
  void DecreaseLayerResourcesCanvas();
  void HandleCoinChange(double obj);
  void OpenWinLosePopup() {}
  void CloseWinLosePopup();

  // ---- board actions and economy ----
  void SpawnMelee();
  void SpawnRange();
  void SpawnMeleeAds();
  void SpawnRangeAds();
  void StartGame();
  void SummonCharacter(const CharacterData& data);
  void GachaCharacter();
  void GachaCharacter(int characterId, Cell cell, engine::Vector3 position);
  void CheckShowBtnGaCha();
  void ShowHideBtnGacha(bool isShow);
  void ForceHideBtnGacha();
  void DragCharacter(NewCharacter* character, DragState state, engine::Vector3 position);
  void MergeCharacter(Config::CharacterType type, int characterId, engine::Vector3 position);
  void TriggerSummonMerge(Config::CharacterType type);
  void StartScheduleHelpMerge();
  void UpdateCharacterData();
  void FxSpawnCharacterPosition(engine::Vector3 position);

  // ---- the tutorial ----
  void CheckTutorial();
  void CheckTutorialMoveCharacter();
  void CheckTutorialMergeCharacter();
  void FinishTutorialBuy2Character();
  // The pulse of `target`, 1.1 to 0.9 and back every 0.66 s, without end.
  engine::Routine ButtonAnimationIE(engine::Ref<KIT::KitButton> target);

  // ---- end of a level ----
  void Win();
  void Lose();
  void EarnCoin(double value);
  void DoCallbackCoinCollection();
  void EarnGem(int value);
  void EarnGemNoVfx(int value);
  void OnlyEarnGemVfx(int gemBefore, int value);
  void DoCallbackGemCollection();
  void CheckShowPopupNewBg();

  // The secret box's countdown; inactive when none runs.
  const engine::glide::Handle& GachaCountdown() const { return gachaFillTween_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The two buys and the two advert pairs differ only in their fighter.
  struct BuyKind {
    int id;                       // the tier-0 fighter: 100 melee, 0 ranged
    Config::CharacterType type;
    const char* name;             // "melee" or "range", in logs and events
    double GameUIController::*price;
    engine::Ref<KIT::KitButton> GameUIController::*button;
    engine::Ref<KIT::KitButton> GameUIController::*adsButton;
    bool GameUIController::*tutorialBuyStep;  // the tutorial step that buys this type
    double (*priceOf)(int multiple);
  };
  static const BuyKind& Melee();
  static const BuyKind& Range();
  void Spawn(const BuyKind& kind);
  void SpawnAds(const BuyKind& kind);
  bool PlaceBoughtFighter(const BuyKind& kind, bool tutorialStep, engine::Vector3& position);
  void LayoutBuyButton(const BuyKind& kind, int level, double coin, bool tutorialRuns);

  void ShowMergeHint();
  // The tutorial's parts in the board actions.
  void TutorialBuyPressed(const BuyKind& kind);
  void TutorialStartFight();
  void TutorialDragBegan();
  void TutorialDragEnded(bool cellChanged);
  void TutorialMerged();
  // `action` 0.1 s later (tween manager) or three frames later (a routine),
  // only while the step of the in-progress flag `step` still runs.
  void WhileInStep(bool GameUIController::*step, std::function<void()> action);
  void InThreeFramesWhileInStep(bool GameUIController::*step, std::function<void()> action);
  // The hand in point mode at the button's world position + `offset`.
  void ShowHandAt(const engine::Ref<KIT::KitButton>& button, engine::Vector3 offset);
  void HideHand();
  void MovePulse(const engine::Ref<KIT::KitButton>& target);
  // The pulse stopped, both buy buttons back at scale 1.
  void StopPulse();
  void PlayEffect(const KIT::KitPool::TemplateRef& effect, engine::Vector3 position, float scale,
                  std::function<void()> afterEffect);
  void ShowResultPopup(bool win);
  void ReportReady();
  void Subscribe();
  void Unsubscribe();
  // Adds the listener and keeps its removal for OnDestroy (while the event's
  // owner lives).
  template <class Owner, class... Args, class F>
  void Listen(const engine::Ref<Owner>& owner, engine::Event<Args...>& event, F&& listener) {
    const engine::ListenerToken token = event.Add(std::function<void(Args...)>(std::forward<F>(listener)));
    unsubscribers_.push_back([owner, &event, token] {
      if (owner) event.Remove(token);
    });
  }

  std::vector<std::function<void()>> unsubscribers_;
  engine::ListenerToken coinChangeToken_ = 0;
  bool coinChangeSubscribed_ = false;
  engine::glide::Handle gachaFillTween_;
  // Gems of summoned fighters, taken once the summon popup has hidden.
  int pendingSummonGems_ = 0;
  KIT::TweenCore dailyNotifyTimer_;
};

}  // namespace Game::Battle
