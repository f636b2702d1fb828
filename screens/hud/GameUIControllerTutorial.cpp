// The first-levels tutorial from the HUD's side: which step runs at a
// level's set-up, the buttons each step leaves, the hand and the pulse, and
// the steps' ends in the buys, drags, merges and the start of the fight.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/RoutineUtils.h"
#include "framework/tween/Tween.h"
#include "framework/ui/KitButton.h"
#include "game/battle/NewCharacter.h"
#include "screens/hud/GameUIController.h"
#include "screens/hud/HudSupport.h"
#include "screens/popups/TutorialPopup.h"
#include "services/sdk/SDKManager.h"

namespace Game::Battle {

using KIT::Template::Scripts::GameData;
using namespace Hud;

namespace {

constexpr int kBaseMeleeId = 100;
// The hand of a step shows a moment after the step's buttons.
constexpr float kHandDelay = 0.1f;
constexpr int kStartHandFrames = 3;
// The pulse: each half of it lasts this long, between these scales.
constexpr float kPulseHalf = 0.33f;
constexpr float kPulseLarge = 1.1f;
constexpr float kPulseSmall = 0.9f;
// The drag step: from the middle of the first row to the middle of the third.
constexpr int kDragX = 2, kDragFromY = 0, kDragToY = 2;

void Track(const char* name) { VelquorSDK::SDKManager::AddTrackingEvent(name); }

bool ShownSelf(const engine::Ref<KIT::KitButton>& button) {
  return button && button->gameObject().activeSelf();
}

// `button` to the place of `place` (its advert twin, a sibling with the
// same anchors).
void PlaceLike(const engine::Ref<KIT::KitButton>& button, const engine::Ref<KIT::KitButton>& place) {
  auto* moved = button ? button->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  auto* spot = place ? place->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (moved && spot) moved->SetAnchoredPosition(spot->anchoredPosition());
}

}  // namespace

void GameUIController::CheckTutorial() {
  const int level = Level();
  if (level <= 3) {
    // Below level 4 no coin layout drives the buy buttons: they show only
    // in the steps below.
    SetActive(btn_melee, false);
    SetActive(btn_range, false);
    SetActive(btn_start, true);
  }
  SetActive(btn_setting, level > 3);
  SetActive(btn_MyCards, level > 3);

  if (level == 1 && GameData::EnableTutorialStartFighting()) {
    insideTutorialStartFighting = true;
    ShowHandAt(btn_start, OFFSET_TUTORIAL_BUTTON_START);
    return;
  }
  if (level == 2 && GameData::EnableTutorialBuyMoveCharacter()) {
    SetActive(btn_range, true);
    SetActive(btn_start, false);
    SetActive(btn_melee, false);
    insideTutorialBuyMoveCharacter = true;
    WhileInStep(&GameUIController::insideTutorialBuyMoveCharacter, [this] {
      ShowHandAt(btn_range, OFFSET_TUTORIAL_BUTTON_BUY);
      if (Scripts::TutorialPopup* hand = tutorialPopup.get()) hand->ShowMaskTutorial2();
    });
    return;
  }
  if (level == 2 && GameData::EnableTutorialMoveCharacter()) {
    CheckTutorialMoveCharacter();
    return;
  }
  if (level == 3 && GameData::EnableTutorialBuyMergeCharacter()) {
    SetActive(btn_melee, true);
    if (auto* rect = btn_melee ? btn_melee->gameObject().GetComponent<engine::RectTransform>() : nullptr) {
      rect->SetAnchoredPosition({0, rect->anchoredPosition().y});
    }
    SetActive(btn_start, false);
    SetActive(btn_range, false);
    insideTutorialBuyMergeCharacter = true;
    WhileInStep(&GameUIController::insideTutorialBuyMergeCharacter, [this] {
      ShowHandAt(btn_melee, OFFSET_TUTORIAL_BUTTON_BUY);
      if (Scripts::TutorialPopup* hand = tutorialPopup.get()) hand->ShowMaskTutorial2();
    });
    return;
  }
  if (level == 3) {
    // A run started again between the melee buy and the fight.
    if (GameData::EnableTutorialFightingMergeCharacter()) {
      insideTutorialBuyMergeCharacter = true;
      WhileInStep(&GameUIController::insideTutorialBuyMergeCharacter, [this] {
        // The merge, when it is still to do, keeps its own hand.
        if (!insideTutorialMergeCharacter) ShowHandAt(btn_start, OFFSET_TUTORIAL_BUTTON_START);
      });
    }
    if (GameData::EnableTutorialMergeCharacter()) CheckTutorialMergeCharacter();
    return;
  }
  if (level == 4 && GameData::EnableTutorialBuy2Character()) {
    SetActive(btn_melee, true);
    SetActive(btn_range, true);
    SetActive(btn_start, true);
    insideTutorialBuy2Character = true;
    WhileInStep(&GameUIController::insideTutorialBuy2Character, [this] {
      ShowHandAt(btn_melee, {});
      MovePulse(btn_melee);
    });
  }
}

void GameUIController::CheckTutorialMoveCharacter() {
  if (!GameData::EnableTutorialMoveCharacter()) return;
  SetActive(btn_range, false);
  PlaceLike(btn_range, btn_range_ads);
  SetActive(btn_melee, false);
  SetActive(btn_start, false);
  insideTutorialDragCharacter = true;
  engine::Vector3 from, to;
  if (NewGameManager* m = manager.get()) {
    m->FindPosition(kDragX, kDragFromY, from);
    m->FindPosition(kDragX, kDragToY, to);
  }
  WhileInStep(&GameUIController::insideTutorialDragCharacter, [this, from, to] {
    if (GameData::AnyTimeDragCharacter()) {
      // Who has dragged before is only shown the fight.
      SetActive(btn_start, true);
      HideHand();
      InThreeFramesWhileInStep(&GameUIController::insideTutorialDragCharacter,
                               [this] { ShowHandAt(btn_start, OFFSET_TUTORIAL_BUTTON_START); });
    } else if (Scripts::TutorialPopup* hand = tutorialPopup.get()) {
      hand->Show(from, to, true);
    }
  });
}

void GameUIController::CheckTutorialMergeCharacter() {
  NewGameManager* m = manager.get();
  NewGameManager::CharacterMatrix* grid = matrix.get();
  if (!m || !grid) return;
  std::vector<NewCharacter*> bases;
  m->Foreach(Team::Player, [&bases](NewCharacter* c) {
    if (c->Id == kBaseMeleeId) bases.push_back(c);
  });
  if (bases.size() < 2) return;
  std::stable_sort(bases.begin(), bases.end(),
                   [](NewCharacter* a, NewCharacter* b) { return a->Position().x > b->Position().x; });
  if (!GameData::EnableTutorialMergeCharacter()) return;
  SetActive(btn_range, false);
  SetActive(btn_melee, false);
  PlaceLike(btn_melee, btn_melee_ads);
  SetActive(btn_start, false);
  insideTutorialMergeCharacter = true;
  if (Scripts::TutorialPopup* hand = tutorialPopup.get()) {
    hand->Show(grid->Snapping(bases[0]->Position()), grid->Snapping(bases[1]->Position()), true);
  }
}

void GameUIController::FinishTutorialBuy2Character() {
  if (!insideTutorialBuy2Character) return;
  insideTutorialBuy2Character = false;
  GameData::SetEnableTutorialBuy2Character(false);
  HideHand();
  StopPulse();
}

engine::Routine GameUIController::ButtonAnimationIE(engine::Ref<KIT::KitButton> target) {
  constexpr float kQuarter = std::numbers::pi_v<float> / 2;
  while (true) {
    for (const bool shrinking : {true, false}) {
      const float begin = engine::Time::time();
      for (float t = 0; t < kPulseHalf; t = engine::Time::time() - begin) {
        const float swing = (kPulseLarge - kPulseSmall) * std::sin(t / kPulseHalf * kQuarter);
        const float s = shrinking ? kPulseLarge - swing : kPulseSmall + swing;
        KIT::KitButton* button = target.get();
        if (!button) co_return;
        button->transform().SetLocalScale({s, s, s});
        co_await engine::NextFrame();
      }
    }
  }
}

// ---- the steps' ends in the board actions ----

void GameUIController::TutorialBuyPressed(const BuyKind& kind) {
  bool& buyStep = this->*kind.tutorialBuyStep;
  if (buyStep) {
    // The step ends with the tap, even when no cell is free for the fighter.
    buyStep = false;
    if (kind.type == Config::CharacterType::Melee) {
      GameData::SetEnableTutorialBuyMergeCharacter(false);
      HideHand();
      Track("v4_tut_done_step_005");
    } else {
      GameData::SetEnableTutorialBuyMoveCharacter(false);
      Track("v4_tut_done_step_002");
      HideHand();
    }
  }
  if (insideTutorialBuy2Character) {
    const BuyKind& other = kind.type == Config::CharacterType::Melee ? Range() : Melee();
    ShowHandAt(this->*other.button, {});
    MovePulse(this->*other.button);
  }
}

void GameUIController::TutorialStartFight() {
  if (insideTutorialStartFighting) {
    insideTutorialStartFighting = false;
    GameData::SetEnableTutorialStartFighting(false);
    Track("v4_tut_done_step_001");
  }
  if (insideTutorialDragCharacter) {
    insideTutorialDragCharacter = false;
    GameData::SetEnableTutorialMoveCharacter(false);
    Track("v4_tut_done_step_004");
  }
  if (insideTutorialMergeCharacter || insideTutorialBuyMergeCharacter) {
    insideTutorialMergeCharacter = false;
    // Left set, the next melee buy (at any level) would end the melee-buy
    // step a second time and land beside a tier-0 melee.
    insideTutorialBuyMergeCharacter = false;
    GameData::SetEnableTutorialFightingMergeCharacter(false);
    Track("v4_tut_done_step_007");
  }
  FinishTutorialBuy2Character();
  HideHand();
}

void GameUIController::TutorialDragBegan() {
  if (insideTutorialMergeCharacter) HideHand();
}

void GameUIController::TutorialDragEnded(bool cellChanged) {
  if (insideTutorialDragCharacter && !ShownSelf(btn_start)) {
    // The drag step waits for a drag into another cell; a fighter put back
    // where it was keeps the drag hand, the only guide on a board with no
    // button.
    if (!cellChanged) return;
    SetActive(btn_start, true);
    HideHand();
    InThreeFramesWhileInStep(&GameUIController::insideTutorialDragCharacter,
                             [this] { ShowHandAt(btn_start, OFFSET_TUTORIAL_BUTTON_START); });
    Track("v4_tut_done_step_003");
    return;
  }
  if (insideTutorialMergeCharacter) {
    // Two fighters only moved: the hand between their new cells.
    CheckTutorialMergeCharacter();
    return;
  }
  Scripts::TutorialPopup* hand = tutorialPopup.get();
  if (hand && hand->IsShowing() && !insideTutorialBuy2Character) HideHand();
}

void GameUIController::TutorialMerged() {
  if (!insideTutorialMergeCharacter) return;
  // Done for good: a later set-up of level 3 with two tier-0 melees on the
  // board does not hide the buttons for the merge again.
  GameData::SetEnableTutorialMergeCharacter(false);
  SetActive(btn_start, true);
  HideHand();
  InThreeFramesWhileInStep(&GameUIController::insideTutorialMergeCharacter,
                           [this] { ShowHandAt(btn_start, OFFSET_TUTORIAL_BUTTON_START); });
  Track("v4_tut_done_step_006");
}

// ---- the hand and the pulse ----

void GameUIController::WhileInStep(bool GameUIController::*step, std::function<void()> action) {
  KIT::Tween::Wait(kHandDelay, WhileAlive(this, [this, step, action = std::move(action)] {
                     if (this->*step) action();
                   }));
}

void GameUIController::InThreeFramesWhileInStep(bool GameUIController::*step, std::function<void()> action) {
  KIT::Utils::RoutineUtils::WaitNextFrame(this, [this, step, action = std::move(action)] {
    if (this->*step) action();
  }, kStartHandFrames);
}

void GameUIController::ShowHandAt(const engine::Ref<KIT::KitButton>& button, engine::Vector3 offset) {
  Scripts::TutorialPopup* hand = tutorialPopup.get();
  if (hand && button) hand->Show(button->transform().position() + offset);
}

void GameUIController::HideHand() {
  if (Scripts::TutorialPopup* hand = tutorialPopup.get()) hand->Hide();
}

void GameUIController::MovePulse(const engine::Ref<KIT::KitButton>& target) {
  StopPulse();
  if (target) tutorialButtonRoutine = StartCoroutine(ButtonAnimationIE(target));
}

void GameUIController::StopPulse() {
  if (tutorialButtonRoutine.expired()) return;
  // Both buttons back to their size, also when the pulse ends with the step.
  for (const auto* button : {&btn_melee, &btn_range}) {
    if (KIT::KitButton* b = button->get()) b->transform().SetLocalScale({1, 1, 1});
  }
  StopCoroutine(tutorialButtonRoutine);
  tutorialButtonRoutine.reset();
}

}  // namespace Game::Battle
