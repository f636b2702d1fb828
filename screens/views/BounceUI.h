#pragma once
// A press bounce of an interface rectangle, bound by the scene to a control:
// from scale 1 down to 0.8 in 0.08 s, then back to 1 in 0.15 s, both eased
// out-quad, as one sequence of the glide library (so the advert pause of the
// in-house tweens does not hold it; it runs on game time). A bounce asked
// for while one runs is ignored. Disabling the component completes a running
// bounce, which leaves the target at scale 1; a bounce whose target is
// destroyed ends with it, and the next one plays.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Handle.h"

namespace engine {
class RectTransform;
}

class BounceUI : public engine::Component {
 public:
  static constexpr float kLowScale = 0.8f;
  static constexpr float kDownDuration = 0.08f;
  static constexpr float kUpDuration = 0.15f;

  engine::Ref<engine::RectTransform> target;
  engine::glide::Handle bounceTween;  // the running bounce
  bool isBouncing = false;

  void PlayBounce();
  // The editor's preview of the bounce: the same.
  void CheckDemoBound() { PlayBounce(); }

 protected:
  void OnDisable() override;
};
