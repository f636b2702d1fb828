#pragma once
// The record of one pointer (a finger, or the mouse) that the input module
// keeps from frame to frame and hands to every handler it calls: where the
// pointer is and was pressed, what is under it, and which objects it entered,
// pressed, may click and drags.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class PointerEventData {
 public:
  enum class InputButton { Left, Right, Middle };

  int pointerId = 0;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  InputButton button = InputButton::Left;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  Ref<GameObject> pointerEnter;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> pointerClick;
  Ref<GameObject> pointerDrag;
  std::vector<Ref<GameObject>> hovered;

  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  double clickTime = 0;  // unscaled time of the last press

  // What a finger reports of itself.
  float pressure = 0;
  float altitudeAngle = 0;
  float azimuthAngle = 0;
  Vector2 radius;
  Vector2 radiusVariance;

  // Setting the pressed object keeps the one before as lastPress.
  GameObject* pointerPress() const { return pointerPress_.get(); }
  void SetPointerPress(GameObject* g);
  GameObject* lastPress() const { return lastPress_.get(); }
  // Takes on the click count of an earlier record of the same pointer (its
  // last pressed object, click time and count), so that a new record goes
  // on counting.
  void CarryClickFrom(const PointerEventData& earlier);

  bool IsPointerMoving() const { return delta.x * delta.x + delta.y * delta.y > 0; }
  bool used() const { return used_; }
  void Use() { used_ = true; }
  void Reset() { used_ = false; }

 private:
  Ref<GameObject> pointerPress_;
  Ref<GameObject> lastPress_;
  bool used_ = false;
};

}  // namespace engine
