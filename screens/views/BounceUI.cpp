#include "screens/views/BounceUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/EasingFunction.h"

using KIT::EasingFunction;

void BounceUI::PlayBounce() {
  if (isBouncing) return;
  if (!target) {
    engine::Log::Warning("BounceUI on '" + gameObject().name() + "' has no target to bounce");
    return;
  }
  isBouncing = true;
  SetScale(1);
  bounceTween = StartCoroutine(Bounce());
  if (bounceTween.expired()) isBouncing = false;  // an inactive object runs no routine
}

engine::Routine BounceUI::Bounce() {
  float elapsed = 0;
  while (elapsed < kDownDuration + kUpDuration) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
    if (elapsed < kDownDuration) {
      SetScale(EasingFunction::EaseOutQuad(1, kLowScale, elapsed / kDownDuration));
    } else {
      const float t = elapsed - kDownDuration < kUpDuration ? (elapsed - kDownDuration) / kUpDuration : 1;
      SetScale(EasingFunction::EaseOutQuad(kLowScale, 1, t));
    }
  }
  isBouncing = false;
}

void BounceUI::OnDisable() {
  if (!isBouncing) return;
  StopCoroutine(bounceTween);
  SetScale(1);
  isBouncing = false;
}

void BounceUI::SetScale(float s) const {
  if (engine::RectTransform* rect = target.get()) rect->transform().SetLocalScale({s, s, s});
}
