#pragma once
// The 32 easing curves of the game, chosen by number. The numbers are stored
// in authored assets (timeline clips, animation sequences), so they never
// change.
//
// Every curve takes (start, end, value) and returns the eased value between
// start and end. All but Linear and Spring take value as it comes and
// extrapolate outside [0, 1]; Linear and Spring limit it to [0, 1].
#include <cstdint>

namespace KIT {

enum class Ease : std::int32_t {
  EaseInQuad = 0,
  EaseOutQuad = 1,
  EaseInOutQuad = 2,
  EaseInCubic = 3,
  EaseOutCubic = 4,
  EaseInOutCubic = 5,
  EaseInQuart = 6,
  EaseOutQuart = 7,
  EaseInOutQuart = 8,
  EaseInQuint = 9,
  EaseOutQuint = 10,
  EaseInOutQuint = 11,
  EaseInSine = 12,
  EaseOutSine = 13,
  EaseInOutSine = 14,
  EaseInExpo = 15,
  EaseOutExpo = 16,
  EaseInOutExpo = 17,
  EaseInCirc = 18,
  EaseOutCirc = 19,
  EaseInOutCirc = 20,
  Linear = 21,
  Spring = 22,
  EaseInBounce = 23,
  EaseOutBounce = 24,
  EaseInOutBounce = 25,
  EaseInBack = 26,
  EaseOutBack = 27,
  EaseInOutBack = 28,
  EaseInElastic = 29,
  EaseOutElastic = 30,
  EaseInOutElastic = 31,
};

class EasingFunction {
 public:
  // A curve: (start, end, value) -> eased value. Curves hold no state.
  using Function = float (*)(float start, float end, float value);

  // The curve of that number; a number outside 0..31 gives no curve
  // (nullptr). A caller that would call the curve checks for that itself
  // (the tween records fall back to Linear with a warning).
  static Function GetEasingFunction(Ease function);

  // The mirror curve, to play a clip backwards: each In curve gives the Out
  // curve of its family and each Out curve the In curve; the InOut curves,
  // Linear and Spring give themselves. Outside 0..31: no curve, as above.
  static Function GetEasingFunctionReverse(Ease function);

  static float Linear(float start, float end, float value);
  static float Spring(float start, float end, float value);

  static float EaseInQuad(float start, float end, float value);
  static float EaseOutQuad(float start, float end, float value);
  static float EaseInOutQuad(float start, float end, float value);

  static float EaseInCubic(float start, float end, float value);
  static float EaseOutCubic(float start, float end, float value);
  static float EaseInOutCubic(float start, float end, float value);

  static float EaseInQuart(float start, float end, float value);
  static float EaseOutQuart(float start, float end, float value);
  static float EaseInOutQuart(float start, float end, float value);

  static float EaseInQuint(float start, float end, float value);
  static float EaseOutQuint(float start, float end, float value);
  static float EaseInOutQuint(float start, float end, float value);

  static float EaseInSine(float start, float end, float value);
  static float EaseOutSine(float start, float end, float value);
  static float EaseInOutSine(float start, float end, float value);

  // No end cases: EaseInExpo(0, 1, 0) is 1/1024, EaseOutExpo(0, 1, 1) is
  // 1 - 1/1024.
  static float EaseInExpo(float start, float end, float value);
  static float EaseOutExpo(float start, float end, float value);
  static float EaseInOutExpo(float start, float end, float value);

  static float EaseInCirc(float start, float end, float value);
  static float EaseOutCirc(float start, float end, float value);
  static float EaseInOutCirc(float start, float end, float value);

  static float EaseInBounce(float start, float end, float value);
  static float EaseOutBounce(float start, float end, float value);
  static float EaseInOutBounce(float start, float end, float value);

  // Overshoot 1.70158; the InOut curve uses 1.70158 * 1.525.
  static float EaseInBack(float start, float end, float value);
  static float EaseOutBack(float start, float end, float value);
  static float EaseInOutBack(float start, float end, float value);

  // Period 0.3 and shift 0.075 for all three, amplitude end - start.
  static float EaseInElastic(float start, float end, float value);
  static float EaseOutElastic(float start, float end, float value);
  static float EaseInOutElastic(float start, float end, float value);
};

}  // namespace KIT
