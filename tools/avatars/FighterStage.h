#pragma once
// One fighter in its idle pose, drawn offscreen with the engine's own
// skeleton drawing, without its effect slots: measured in world units, then
// rendered so that a square of the world fills a picture.
#include <optional>
#include <string>

#include "Picture.h"
#include "engine/core/Math.h"

namespace avatars {

struct FighterPose {
  std::string name;  // "Melee_03"
  engine::Rect bounds;  // world units, y up: (left, bottom, width, height) of everything drawn
  engine::Vector2 hip, head;  // world positions of those bones (estimated from the bounds if missing)
};

class FighterStage {
 public:
  // The pose at the first frame of "Idle"; none when the skeleton does not load.
  static std::optional<FighterPose> Measure(const std::string& name);
  // The square of side `worldSize` centred on `centre` in a picture of
  // `pixels` x `pixels`, with exact coverage.
  static Picture Render(const std::string& name, engine::Vector2 centre, float worldSize, int pixels);
};

}  // namespace avatars
