#pragma once
// One posed instance of a SkeletonData: the current local pose of every bone,
// the colour and attachment of every slot, the skin, and the colour of the
// whole skeleton. World transforms are computed in skeleton space; whoever
// presents the skeleton supplies the root transform (its scene object's
// transform, flips and scale included) when asking for world positions or
// for what to draw.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Bone {
 public:
  explicit Bone(const BoneData& data) : data_(&data) { SetToSetupPose(); }

  const BoneData& Data() const { return *data_; }
  void SetToSetupPose();

  // The local pose, relative to the parent bone.
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;

  // From bone space to skeleton space, as of the last UpdateWorldTransform.
  const Affine& SkeletonTransform() const { return skeletonTransform_; }

 private:
  friend class Skeleton;
  const BoneData* data_;
  Affine skeletonTransform_;
};

class Slot {
 public:
  explicit Slot(const SlotData& data) : color(data.color), data_(&data) {}

  const SlotData& Data() const { return *data_; }
  const SpriteAttachment* Attachment() const { return attachment_; }

  Color color;

 private:
  friend class Skeleton;
  const SlotData* data_;
  const SpriteAttachment* attachment_ = nullptr;
};

// What a renderer draws for one slot: the sprite, the transform from the
// sprite's unit square ([-0.5, 0.5] on both axes, y up) to world space, and
// the colour to multiply it with (the skeleton's colour times the slot's).
struct SkeletonDrawItem {
  const Slot* slot = nullptr;
  const std::string* sprite = nullptr;
  Affine world;
  Color color;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& Data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& DataPtr() const { return data_; }

  std::vector<Bone>& Bones() { return bones_; }
  const std::vector<Bone>& Bones() const { return bones_; }
  std::vector<Slot>& Slots() { return slots_; }
  const std::vector<Slot>& Slots() const { return slots_; }

  Bone* FindBone(std::string_view name);
  const Bone* FindBone(std::string_view name) const;
  Slot* FindSlot(std::string_view name);

  // Bones and slots back to the setup pose; world transforms updated.
  void SetToSetupPose();
  void SetBonesToSetupPose();
  // Colours and attachments back to the setup pose (the current skin's
  // attachments named by the slots' setup).
  void SetSlotsToSetupPose();

  // The skin in use; null means the default skin alone.
  const std::shared_ptr<const Skin>& GetSkin() const { return skin_; }
  // Uses `skin` from now on. Each slot keeps showing the attachment of the
  // same name, taken from the new skin when it has one; with no skin before,
  // the slots take their setup attachments from the new skin.
  void SetSkin(std::shared_ptr<const Skin> skin);
  // The data's skin of that name; false (logged, skin unchanged) when missing.
  bool SetSkin(std::string_view skinName);

  // The attachment of that name for the slot: the current skin's, else the
  // default skin's, else null.
  const SpriteAttachment* GetAttachment(int slotIndex, std::string_view attachmentName) const;
  // Shows that attachment on the slot (empty name: none). An unknown name
  // hides the slot's attachment.
  void SetAttachment(int slotIndex, std::string_view attachmentName);

  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  // Recomputes every bone's skeleton-space transform from the local poses.
  // AnimationState::Apply and the setup-pose calls do this themselves; call
  // it after changing bones by hand.
  void UpdateWorldTransform();

  // World position of the named bone's origin under the root transform, or
  // nothing when the skeleton has no such bone.
  std::optional<Vector3> BoneWorldPosition(std::string_view boneName, const Affine& root) const;

  // Appends one item per slot with an attachment, in draw order.
  void CollectDrawItems(const Affine& root, std::vector<SkeletonDrawItem>& out) const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::shared_ptr<const Skin> skin_;
  Color color_;
};

}  // namespace engine
