/*
 * Advances the animation in Update, poses it in LateUpdate, and passes the skeleton on for drawing
 * and position queries with the object's matrix as its root.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/skeleton/SkeletonDraw.h"

namespace engine {

std::optional<Vector3> SkeletonAnimation::BoneWorldPosition(std::string_view boneName) const {
  return Skeleton().BoneWorldPosition(boneName, transform().localToWorldMatrix());
}

void SkeletonAnimation::Update() { Advance(Time::deltaTime()); }

void SkeletonAnimation::LateUpdate() { Pose(); }

void SkeletonAnimation::AppendDraws(const Camera* camera, DrawList& out) const {
  if (!camera) return;
  const float screenH = static_cast<float>(Screen::height());
  AppendSkeletonDraws(
      Skeleton(), transform().localToWorldMatrix(), Color::white(),
      [&](Vector3 world) {
        const Vector3 p = camera->WorldToScreenPoint(world);
        // Flips y within the screen height: at a height of 1080, a y of 100 becomes 980.
        return Vector2{p.x, screenH - p.y};
      },
      std::nullopt, out);
}

}  // namespace engine
