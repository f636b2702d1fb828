#pragma once
// The tutorial's hand over the board, in one of two modes:
//   - point mode, Show(position): the hand stands at a point (a button) and
//     its frames cycle, one every RATE seconds;
//   - drag mode, Show(from, to, showArrow): the hand presses at `from`,
//     slides to `to` in 1.25 s while the arrow fills along the way, lets go,
//     and does it again, until the popup is hidden or put back in point mode.
// Positions are world positions: the popup lives in a camera canvas, which
// shares the board's world units. The hand's picture hangs from `pivot` so
// that its fingertip is the point it shows.
//
// The drag loop is a routine of the popup (game time, it ends with the
// popup); the hand's slide is a tween of the tween manager.
//
//   Show(position)        pivot at position, the popup active; a drag loop
//                         that runs goes on
//   Show(from, to, arrow) the arrow turned towards `to` (a start within 45°
//                         of straight up is raised 0.5, so the hand and
//                         arrow clear the fighter), scaled by the distance,
//                         shown when asked; the loop started afresh
//   ShowMaskTutorial2()   the dark mask around the button the hand points at
//   Hide()                back to point mode, the loop and its slide stopped,
//                         the popup inactive
// Becoming active resets it: point mode, first frame, arrow and mask hidden.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/tween/TweenCore.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace Game::Scripts {

class TutorialPopup : public engine::Component {
 public:
  // Seconds per hand frame in point mode.
  static constexpr float RATE = 0.3f;
  // The drag loop: the press, the slide, the pause after it, the open hand.
  static constexpr float PRESS_SECONDS = 0.4f;
  static constexpr float MOVE_SECONDS = 1.25f;
  static constexpr float AFTER_MOVE_SECONDS = 0.2f;
  static constexpr float RELEASE_SECONDS = 0.8f;
  // The hand's point from the cells it drags between.
  static constexpr engine::Vector3 DRAG_HAND_OFFSET{0, -0.3f, 0};
  // How far a start within 45° of straight up is raised.
  static constexpr float UPWARD_LIFT = 0.5f;

  // ---- set in the scene, before the object is first active ----
  engine::Ref<engine::GameObject> mask_tut2;
  // The hole of the mask, and where it sits from the hand's point (world
  // units): the buy steps point a little right of and below their button.
  engine::Ref<engine::RectTransform> maskHole;
  engine::Vector3 maskHoleOffset;
  engine::Ref<engine::RectTransform> pivot;
  engine::Ref<engine::RectTransform> pivot_arrow;
  engine::Ref<engine::Image> arrow;
  engine::Ref<engine::Image> handImg;
  // [0] the open hand, [1] the pressing hand; point mode cycles through all.
  std::vector<std::shared_ptr<const engine::Sprite>> sprites;

  void Show(engine::Vector3 position);
  void Show(engine::Vector3 from, engine::Vector3 to, bool showArrow);
  void ShowMaskTutorial2();
  void Hide();
  bool IsShowing() const { return isShowing_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Routine DragLoop(engine::Vector3 from, engine::Vector3 to);
  void StopDragLoop();
  void SetHandFrame(int frame);

  int index = 0;
  float elapsed = 0;
  bool running = true;
  bool isShowing_ = false;
  engine::RoutineHandle dragLoopRoutine;
  // The hand's slide of the running loop.
  KIT::TweenCore movement_;
};

}  // namespace Game::Scripts
