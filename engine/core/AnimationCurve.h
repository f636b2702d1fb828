#pragma once
// An authored curve: keys of (time, value) with the slope on each side, and
// a cubic Hermite segment between two neighbouring keys. Before the first
// key and after the last the nearest key's value holds; a curve without keys
// is 0 everywhere.
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving it
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are kept in ascending time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // From (timeStart, valueStart) to (timeEnd, valueEnd) with flat ends. Equal
  // times give the single key (timeStart, valueStart): a constant curve.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

  const std::vector<Keyframe>& keys() const { return keys_; }
  float Evaluate(float time) const;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
