/*
 * Advances the animation in Update, poses the skeleton in LateUpdate and draws the result through
 * the rectangle's transform.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonDraw.h"
#include "engine/ui/RectTransform.h"

namespace engine {

SkeletonGraphic::SkeletonGraphic() { SetRaycastTarget(false); }

void SkeletonGraphic::Update() { Advance(Time::deltaTime()); }

void SkeletonGraphic::LateUpdate() { Pose(); }

void SkeletonGraphic::AppendDraws(const UiDrawContext& context, DrawList& out) const {
  if (color().a <= 0) return;
  const float k = pixelsPerUnit_;
  // The scale applies first, in the rectangle's own space: at 100, a point 1.2 units up lands 120
  // canvas units above the pivot.
  const Affine root = rectTransform().transform().localToWorldMatrix() * Affine::TRS({}, {}, {k, k, 1});
  AppendSkeletonDraws(
      Skeleton(), root, color(), [&](Vector3 world) { return context.ToRaster(world); }, context.clip, out);
}

}  // namespace engine
