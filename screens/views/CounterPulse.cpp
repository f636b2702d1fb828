/*
 * Animates a label's scale from a tween's progress and can set it back to rest.
 */
#include "screens/views/CounterPulse.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/tween/Tween.h"

namespace CounterPulse {

KIT::TweenCore Start(engine::Ref<engine::Text> label) {
  return KIT::Tween::Lerp(0.0f, 1.0f, kDuration, [label = std::move(label)](float t) {
    if (engine::Text* text = label.get()) {
      // At t = 0.25, |2t - 1| is 0.5 and the scale 1.125; min caps the growth should t leave 0 to
      // 1.
      const float s = 1 + kGrowth * std::min(1.0f, std::fabs(2 * t - 1));
      text->transform().SetLocalScale({s, s, s});
    }
  });
}

void Rest(const engine::Ref<engine::Text>& label) {
  if (engine::Text* text = label.get()) text->transform().SetLocalScale({1, 1, 1});
}

}  // namespace CounterPulse
