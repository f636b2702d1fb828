/*
 * Runs the chest's cycle on a single handle, tween, which holds first the delay and then the
 * flight. HandleLastAlive stores a fight's result; the next HandleInitLevel clears the old cycle
 * and, after a loss, starts the delay and the poll. The delay calls Fly, whose completion swaps
 * the flying chest for a side button. Because both stages share the handle, pausing, resuming and
 * killing work the same in either.
 */
#include "screens/views/ChestManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Glide.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/KitButton.h"
#include "game/battle/NewGameManager.h"
#include "game/data/GameData.h"
#include "screens/popups/ChestPopup.h"
#include "screens/views/ChestHudSeam.h"

using Game::Battle::NewGameManager;
using Game::Battle::Team;
using KIT::Template::Scripts::GameData;

namespace {

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

ChestManager* ChestManager::Existing() {
  // Instance is reached only when a manager is registered or the scene search finds one.
  if (!Exists() && !engine::GameObject::FindObjectOfType<ChestManager>()) return nullptr;
  return Instance();
}

void ChestManager::Awake() {
  if (NewGameManager* levels = manager.get()) {
    lastAliveToken_ = levels->OnLastAlive.Add([this](Team winner) { HandleLastAlive(winner); });
    initLevelToken_ = levels->OnInitLevel.Add([this] { HandleInitLevel(); });
  } else {
    engine::Log::Error("ChestManager has no level manager to hear");
  }
  if (engine::RectTransform* chest = obj_ChestFly.get()) chest->gameObject().SetActive(false);
  if (engine::Button* b = btn_Chest.get()) chestToken_ = b->onClick.Add([this] { OpenChestPopup(); });
  if (KIT::KitButton* b = btn_ButtonL.get()) leftToken_ = b->OnClicked.Add([this] { OpenChestPopup(); });
  if (KIT::KitButton* b = btn_ButtonR.get()) rightToken_ = b->OnClicked.Add([this] { OpenChestPopup(); });
}

void ChestManager::OnDestroy() {
  // The tween's callbacks and the listeners capture this, so they are dropped here, ahead of the
  // base class's own teardown.
  tween.Kill();
  if (NewGameManager* levels = manager.get()) {
    levels->OnLastAlive.Remove(lastAliveToken_);
    levels->OnInitLevel.Remove(initLevelToken_);
  }
  if (engine::Button* b = btn_Chest.get()) b->onClick.Remove(chestToken_);
  if (KIT::KitButton* b = btn_ButtonL.get()) b->OnClicked.Remove(leftToken_);
  if (KIT::KitButton* b = btn_ButtonR.get()) b->OnClicked.Remove(rightToken_);
  VQ_Singleton<ChestManager>::OnDestroy();
}

// The flag starts as true, so no chest is due until a fight has been lost.
void ChestManager::HandleLastAlive(Team winner) { LastResultIsWin = winner == Team::Player; }

void ChestManager::HandleInitLevel() {
  // The old cycle is cleared before the checks below, so an early return leaves the chest off
  // instead of letting a previous flight run on.
  tween.Kill();
  tween = {};
  StopPoll();
  HideAll();
  const GameData* data = GameData::Instance();
  if (!data || data->level < FIRST_LEVEL || LastResultIsWin) return;
  tween = engine::glide::DelayedCall(DELAY_SECONDS, [this] { Fly(); }, engine::glide::Clock::Real);
  // Started together with the delay, so a popup opened before take-off holds the chest back as
  // well.
  poll_ = StartCoroutine(ChestFlyCheck());
}

void ChestManager::Fly() {
  // Flipped before it is read: from the initial true, the first flight sees false and goes right
  // to left, the second sees true.
  directionLeft = !directionLeft;
  const bool leftToRight = directionLeft;
  engine::RectTransform* chest = obj_ChestFly.get();
  engine::RectTransform* start = (leftToRight ? rect_L2R_L : rect_R2L_R).get();
  engine::RectTransform* end = (leftToRight ? rect_L2R_R : rect_R2L_L).get();
  if (!chest || !start || !end) {
    engine::Log::Error("ChestManager: the flying chest or its markers are missing");
    return;
  }
  chest->gameObject().SetActive(true);
  chest->transform().SetLocalScale(leftToRight ? engine::Vector3{1, 1, 1} : engine::Vector3{-1, 1, 1});
  // Only the markers' x is used. The random height is set once and stays, because the flight moves
  // x alone.
  chest->transform().SetPosition({start->transform().position().x, engine::Random::Range(-HEIGHT_RANGE, HEIGHT_RANGE), 0});
  // Takes the delay's place in the handle, so the poll and TurnOffChest now act on the flight.
  tween = engine::glide::MoveX(chest->transform(), end->transform().position().x, FLIGHT_SECONDS)
              .Ease(engine::glide::Ease::Linear)
              .OnComplete([this, leftToRight] {
                // Parked on the side it reached.
                SetShown(btn_ButtonL ? &btn_ButtonL->gameObject() : nullptr, !leftToRight);
                // A left-to-right flight ends on the right, so leftToRight itself shows the right
                // button and its negation the left one.
                SetShown(btn_ButtonR ? &btn_ButtonR->gameObject() : nullptr, leftToRight);
                SetShown(obj_ChestFly ? &obj_ChestFly->gameObject() : nullptr, false);
              })
              .Play(engine::glide::Clock::Game);
}

// The loop has no exit of its own; StopPoll ends it. It may call pause or resume on every pass,
// since both do nothing when the tween is already in that state or no longer active.
engine::Routine ChestManager::ChestFlyCheck() {
  while (true) {
    co_await engine::WaitForSeconds(POLL_SECONDS);
    if (ChestHudSeam::IsAnyPopupActive()) {
      PauseFlyChest();
    } else {
      ResumeFlyChest();
    }
  }
}

void ChestManager::OpenChestPopup() {
  if (ChestPopup* popup = ChestHudSeam::GetChestPopup()) popup->Show();
}

void ChestManager::PauseFlyChest() {
  if (tween.IsActive() && tween.IsPlaying()) tween.Pause();
}

void ChestManager::ResumeFlyChest() {
  if (tween.IsActive() && !tween.IsPlaying()) tween.Resume();
}

// Does the same clearing as a level set-up but starts nothing. LastResultIsWin is kept, so the
// next set-up still decides by the last fight.
void ChestManager::TurnOffChest() {
  tween.Kill();
  tween = {};
  StopPoll();
  HideAll();
}

void ChestManager::StopPoll() {
  if (!poll_.expired()) StopCoroutine(poll_);
  // An empty handle counts as expired, so IsPollRunning answers false from here on.
  poll_.reset();
}

void ChestManager::HideAll() {
  // The reference is tested before gameObject() is called through it; SetShown then ignores the
  // null.
  SetShown(obj_ChestFly ? &obj_ChestFly->gameObject() : nullptr, false);
  SetShown(btn_ButtonL ? &btn_ButtonL->gameObject() : nullptr, false);
  SetShown(btn_ButtonR ? &btn_ButtonR->gameObject() : nullptr, false);
}
