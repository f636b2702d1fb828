#pragma once
// The base of every popup. A popup is a component on a scene object that the
// scene holds inactive until it is shown.
//
//   Show()          activates the object, raises OnOpened, and plays the
//                   opening clip on `anim` (stopping what it played).
//   Hide(onFinish)  on a shown popup: raises OnBeginHide, plays the closing
//                   clip, and after its length in game time (a routine of the
//                   popup's object: a time scale of 0 holds it, and it ends
//                   with the object) calls HideAction() and then onFinish.
//                   On a hidden popup it does nothing and never calls
//                   onFinish.
//   HideAction()    deactivates the object and raises OnHided.
// One show-hide cycle notifies OnOpened, OnBeginHide, OnHided, in that order.
//
// While the closing clip plays:
//   - another Hide neither restarts the clip nor raises OnBeginHide again;
//     its onFinish joins the pending close and is called after the earlier
//     ones;
//   - Show ends the pending close at once (HideAction, OnHided, the pending
//     onFinish calls), then shows the popup as usual;
//   - a deactivation of the popup or of a parent ends the pending close the
//     same way, at once; a destroyed popup's close ends with it, and its
//     onFinish calls never run.
// So every onFinish runs once, at the end of the close it was given to,
// never at a later one.
//
// A tap on `mask` (the dark full-screen button behind the popup) hides the
// popup through the virtual Hide, when EnableClickMasking holds at the moment
// of the tap; without a mask there is no tap-to-close. The creation hook
// (Awake) binds the mask and hands the two clips to `anim`; a derived popup
// that overrides it calls BasePopup::Awake() first. Every override of Show
// and Hide calls the base operation.
//
// The board refuses a drag that starts over a popup: BasePopup derives from
// KIT::KitPopupBlocker, and any interface hit on the popup's object or inside
// it finds it with GetComponentInParent<KIT::KitPopupBlocker>().
#include <functional>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/ClipPlayer.h"
#include "framework/ui/KitPointerBlockers.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace Game::Scripts {

class BasePopup : public KIT::KitPopupBlocker {
 public:
  // Set in the scene, before the object is first active.
  engine::Ref<engine::Button> mask;
  engine::Ref<engine::ClipPlayer> anim;
  engine::AnimationClipRef popupInAnimationClip;
  engine::AnimationClipRef popupOutAnimationClip;
  bool EnableClickMasking = true;

  engine::Event<> OnOpened;
  engine::Event<> OnHided;
  engine::Event<> OnBeginHide;

  virtual void Show();
  virtual void Hide(std::function<void()> onFinish);
  virtual void HideAction();

  // The lengths of the two clips (0 without a clip).
  float OpenDuration() const;
  float CloseDuration() const;
  // The first child of the animated object; none without one.
  engine::Transform* Container() const;
  // The closing clip plays and HideAction is still to come.
  bool IsHiding() const { return hiding_; }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void FinishHide();

  engine::ListenerToken maskToken_ = 0;
  bool hiding_ = false;
  engine::RoutineHandle closing_;
  std::vector<std::function<void()>> onFinish_;
};

}  // namespace Game::Scripts
