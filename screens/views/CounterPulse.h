#pragma once
// The short pulse of the coin and gem counters: an in-house tween (so it
// stands still while the tweens are paused for an advert) from 0 to 1 over
// 0.15 s, linear, in the frame pass; at each step with value t the label's
// local scale is (1, 1, 1) x (1 + 0.25 x min(1, |2t - 1|)): 1.25 at the
// start, 1 halfway and 1.25 at the end, where it stays until the next pulse
// or refresh. A label that is gone is left alone.
#include "engine/core/Object.h"
#include "framework/tween/TweenCore.h"

namespace engine {
class Text;
}

namespace CounterPulse {

constexpr float kDuration = 0.15f;
constexpr float kGrowth = 0.25f;

KIT::TweenCore Start(engine::Ref<engine::Text> label);
// Puts the label back to the scale (1, 1, 1).
void Rest(const engine::Ref<engine::Text>& label);

}  // namespace CounterPulse
