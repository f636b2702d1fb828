/*
 * Finds parts of a skeleton by exact name with linear scans, where the first match wins and a miss
 * gives -1 or null.
 */
#include "engine/skeleton/SkeletonData.h"

namespace engine {

int SkeletonData::FindBoneIndex(std::string_view boneName) const {
  for (const auto& b : bones) {
    // The stored index is returned, not the loop position; FindBone subscripts with it, so the two
    // must agree.
    if (b.name == boneName) return b.index;
  }
  return -1;
}

int SkeletonData::FindSlotIndex(std::string_view slotName) const {
  for (const auto& s : slots) {
    if (s.name == slotName) return s.index;
  }
  return -1;
}

const BoneData* SkeletonData::FindBone(std::string_view boneName) const {
  int i = FindBoneIndex(boneName);
  return i < 0 ? nullptr : &bones[i];
}

const SlotData* SkeletonData::FindSlot(std::string_view slotName) const {
  int i = FindSlotIndex(slotName);
  return i < 0 ? nullptr : &slots[i];
}

std::shared_ptr<const Skin> SkeletonData::FindSkin(std::string_view skinName) const {
  for (const auto& s : skins) {
    if (s->Name() == skinName) return s;
  }
  return nullptr;
}

std::shared_ptr<const Skin> SkeletonData::DefaultSkin() const {
  return FindSkin("default");
}

const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
  for (const auto& a : animations) {
    // The pointer leads into the animations vector and becomes invalid if that vector reallocates.
    if (a.name == animationName) return &a;
  }
  return nullptr;
}

}  // namespace engine
