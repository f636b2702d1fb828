#pragma once
// A press bounce of an interface rectangle, bound by the scene to a control:
// from scale 1 down to 0.8 in 0.08 s, then back to 1 in 0.15 s, both eased
// out-quad. It runs on the scaled frame time as a routine of its own object,
// not on the in-house tweens, so an advert pause does not hold it. A bounce
// asked for while one runs is ignored. Disabling the component ends a
// running bounce at scale 1.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

class BounceUI : public engine::Component {
 public:
  static constexpr float kLowScale = 0.8f;
  static constexpr float kDownDuration = 0.08f;
  static constexpr float kUpDuration = 0.15f;

  engine::Ref<engine::RectTransform> target;
  engine::RoutineHandle bounceTween;  // the running bounce
  bool isBouncing = false;

  void PlayBounce();
  // The editor's preview of the bounce: the same.
  void CheckDemoBound() { PlayBounce(); }

 protected:
  void OnDisable() override;

 private:
  engine::Routine Bounce();
  void SetScale(float s) const;
};
