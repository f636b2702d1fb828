#pragma once
// A skeleton in the world: the skeletal-animation component of a scene
// object. It plays its animation state on its skeleton (see SkeletonPlayer)
// and draws the skeleton's parts with the object's world transform as the
// skeleton's root, so the object's position, scale and rotation (a turn of
// 180 degrees about y faces it the other way) place the whole figure. As a
// renderer it sorts by its sorting layer and order and by its object's
// depth, among the sprite renderers.
//
//   auto* body = object->AddComponent<SkeletonAnimation>();
//   body->SetSkeletonDataPath("Skeletons/Fighters/Melee_00");
//   body->AnimationState().SetAnimation(1, "Idle", true);
//   body->Skeleton().SetAlpha(0.5f);
#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace engine {

class SkeletonAnimation : public Renderer, public SkeletonPlayer {
 public:
  // World position of the named bone's origin in the skeleton's current pose
  // (posed in the last late update; the setup pose before that); none when
  // the skeleton has no such bone.
  std::optional<Vector3> BoneWorldPosition(std::string_view boneName) const;

  void AppendDraws(const Camera* camera, DrawList& out) const override;

 protected:
  void Update() override;
  void LateUpdate() override;
};

}  // namespace engine
