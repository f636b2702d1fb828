/*
 * Turns the player's clock into eased progress for a transition. Update calls Recheck first, so a
 * target missing at Startup is bound at a later step; the transition then fetches it back through
 * the sequence.
 */
#include "framework/animation/Sequences.h"

#include <algorithm>

#include "framework/tween/CheckedEasing.h"

namespace KIT::Animation {

void Animation::Startup() {
  Recheck();
  if (transition) transition->Reset();
}

void Animation::Recheck() {
  if (!Function) Function = EasingOrLinear(easing, "Animation sequence");
  if (!transition) return;
  engine::Component* target = component.get();
  if (!target) return;
  if (transition->TransitionType() == TransitionType::Transform) {
    if (!transform_) transform_ = engine::Ref<engine::GameObject>(&target->gameObject());
  } else if (!rectTransform_) {
    rectTransform_ = engine::Ref<engine::RectTransform>(target->gameObject().GetComponent<engine::RectTransform>());
  }
}

void Animation::Update(float time) {
  Recheck();
  if (!transition) return;
  // A start of 0.5 and a length of 2 give 0.25 at time 1. No length means a plain step, which
  // avoids dividing by 0.
  const float ratio = length > 0 ? std::clamp((time - starTime) / length, 0.0f, 1.0f) : (time >= starTime ? 1.0f : 0.0f);
  transition->Execute(*this, Function(0, 1, ratio));
}

engine::Transform* Animation::Transform() const {
  engine::GameObject* object = transform_.get();
  return object ? &object->transform() : nullptr;
}

}  // namespace KIT::Animation
