#pragma once
// The chest that flies across the screen after a lost fight, from level 5 on.
//
//   off ──level set-up after a loss at level ≥ 5──▶ waiting (1 s, real time)
//   waiting ──▶ flying (7 s of game time, linear, from one side's start
//               marker to its end marker at a random height of −0.3 to 0.3)
//   flying ──▶ parked (the side button where it landed shows)
//   any ──▶ off at every level set-up, at TurnOffChest (each fight start,
//           and once an earned chest's popup has hidden)
// Flights alternate: the first of a run goes from right to left (mirrored)
// and parks on the left, the next from left to right, and so on.
//
// A tap on the flying chest or a parked button opens the HUD's chest popup.
// While the chest is on (waiting, flying or parked) a poll every 0.1 s of
// game time holds the delay or the flight while any HUD popup is open and
// lets it go on once none is. The delay and the flight are tweens of the
// interface tweening library: the advert pause of the game's own tweens
// does not reach them.
//
// A component of the main scene, found through Instance; it is not kept
// across scene loads. Fill the scene fields before the object is first
// active: the creation step hears `manager` and binds the buttons.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/Handle.h"
#include "framework/core/VQ_Singleton.h"
#include "game/battle/Team.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine
namespace KIT {
class KitButton;
}
namespace Game::Battle {
class NewGameManager;
}

class ChestManager : public VelquorSDK::VQ_Singleton<ChestManager> {
 public:
  static constexpr int FIRST_LEVEL = 5;
  static constexpr float DELAY_SECONDS = 1;
  static constexpr float FLIGHT_SECONDS = 7;
  static constexpr float HEIGHT_RANGE = 0.3f;
  static constexpr float POLL_SECONDS = 0.1f;

  // ---- set in the scene ----
  engine::Ref<Game::Battle::NewGameManager> manager;
  engine::Ref<engine::RectTransform> obj_ChestFly;
  engine::Ref<engine::Button> btn_Chest;
  engine::Ref<KIT::KitButton> btn_ButtonL;
  engine::Ref<KIT::KitButton> btn_ButtonR;
  engine::Ref<engine::RectTransform> rect_L2R_L, rect_L2R_R;
  engine::Ref<engine::RectTransform> rect_R2L_R, rect_R2L_L;

  bool directionLeft = true;
  bool LastResultIsWin = true;
  // The running delay or flight.
  engine::glide::Handle tween;

  // The scene's chest manager when there is one; never makes one.
  static ChestManager* Existing();

  void HandleInitLevel();
  void OpenChestPopup();
  void PauseFlyChest();
  void ResumeFlyChest();
  void TurnOffChest();
  bool IsPollRunning() const { return !poll_.expired(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleLastAlive(Game::Battle::Team winner);
  void Fly();
  engine::Routine ChestFlyCheck();
  void StopPoll();
  void HideAll();

  engine::RoutineHandle poll_;
  engine::ListenerToken lastAliveToken_ = 0, initLevelToken_ = 0, chestToken_ = 0, leftToken_ = 0, rightToken_ = 0;
};
