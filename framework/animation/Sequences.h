#pragma once
// The steps of a KitAnimation. Each has a window on the player's clock, from
// starTime for `length` seconds, and is updated at every step of the clock,
// inside its window or not.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "framework/animation/Transitions.h"
#include "framework/tween/EasingFunction.h"

namespace KIT::Animation {

class BaseSequence {
 public:
  virtual ~BaseSequence() = default;

  float starTime = 0;
  float length = 0.5f;

  virtual void Startup() {}
  virtual void Shutdown() {}
  virtual void Update(float time) = 0;
  virtual float Duration() const = 0;
};

// A pause: it only adds its length to the player's duration.
class Wait : public BaseSequence {
 public:
  void Update(float time) override {}
  float Duration() const override { return length; }
};

// Moves its transition's properties on the object of `component`: the eased
// progress through the window, so the start values before the window and
// the end values after it. A window of no length is at its end from its
// start time on.
class Animation : public BaseSequence {
 public:
  Ease easing = Ease::Linear;
  engine::Ref<engine::Component> component;
  std::shared_ptr<BaseTransition> transition = std::make_shared<KIT::Animation::Transform>();

  EasingFunction::Function Function = nullptr;

  void Startup() override;
  void Shutdown() override {}
  void Update(float time) override;
  float Duration() const override { return length; }

  // Takes the easing curve and binds the target, each once and kept.
  void Recheck();

  // The bound targets, or null.
  engine::Transform* Transform() const;
  engine::RectTransform* RectTransform() const { return rectTransform_.get(); }

 private:
  engine::Ref<engine::GameObject> transform_;
  engine::Ref<engine::RectTransform> rectTransform_;
};

}  // namespace KIT::Animation
