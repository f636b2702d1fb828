#pragma once
// The shared, read-only description of one skeleton: bones with their setup
// pose, slots with their setup colour and attachment, skins and animations.
// Loaded once (SkeletonJson, SkeletonFile) and shared by every Skeleton and
// AnimationState made from it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Skin.h"

namespace engine {

// Setup pose of a bone, relative to its parent: translation, rotation in
// degrees (counter-clockwise), scale. Parents always come before children.
struct BoneData {
  std::string name;
  int index = 0;
  int parent = -1;  // -1 for a root bone
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

// A slot carries at most one attachment on a bone; slots are drawn in order.
struct SlotData {
  std::string name;
  int index = 0;
  int bone = 0;
  Color color;
  std::string attachment;  // setup attachment name; empty for none
};

class SkeletonData {
 public:
  std::string name;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<std::shared_ptr<const Skin>> skins;
  std::vector<Animation> animations;

  const BoneData* FindBone(std::string_view boneName) const;
  const SlotData* FindSlot(std::string_view slotName) const;
  int FindBoneIndex(std::string_view boneName) const;  // -1 when missing
  int FindSlotIndex(std::string_view slotName) const;  // -1 when missing
  std::shared_ptr<const Skin> FindSkin(std::string_view skinName) const;
  const Animation* FindAnimation(std::string_view animationName) const;
  // The skin named "default", or null.
  std::shared_ptr<const Skin> DefaultSkin() const;
};

}  // namespace engine
