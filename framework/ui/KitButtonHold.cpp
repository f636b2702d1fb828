/*
 * Turns a held pointer into repeated OnHold events by adding up frame time in Update and spending
 * it in portions of threshold_.
 */
#include "framework/ui/KitButtonHold.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace KIT {

void KitButtonHold::SetThreshold(float value) {
  // Written as a negation so that NaN is refused too.
  if (!(value > 0)) {
    engine::Log::Warning("KitButtonHold: a threshold of " + std::to_string(value) +
                         " s is refused; it stays " + std::to_string(threshold_) + " s");
    return;
  }
  threshold_ = value;
}

void KitButtonHold::OnPointerDown(engine::PointerEventData&) {
  isHolding_ = true;
  // Starts with one full portion, so the next Update fires without waiting.
  elapsed_ = threshold_;
  OnBegin.Invoke();
}

void KitButtonHold::OnPointerUp(engine::PointerEventData&) {
  isHolding_ = false;
  OnEnd.Invoke();
}

void KitButtonHold::Update() {
  if (!isHolding_) return;
  elapsed_ += engine::Time::deltaTime();
  // With a threshold of 0.02 s, a first frame of 0.05 s makes 0.07: three calls, 0.01 carried
  // over. isHolding_ is tested again because a listener may end the hold.
  while (isHolding_ && elapsed_ >= threshold_) {
    elapsed_ -= threshold_;
    OnHold.Invoke();
  }
}

void KitButtonHold::OnDisable() { isHolding_ = false; }

}  // namespace KIT
