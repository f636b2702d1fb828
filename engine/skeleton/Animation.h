#pragma once
// A named clip: keyed bone rotation, translation and scale, slot colour and
// attachment changes, and events with a name and a time. Bone keys are
// relative to the setup pose (rotation and translation are added to it, scale
// multiplies it); colour keys are absolute. Between two keys the value is
// interpolated linearly, or held when the earlier key is stepped; before the
// first key and after the last the nearest key holds.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Skeleton;

enum class CurveType { Linear, Stepped };

enum class BoneProperty { Rotate, Translate, Scale };

struct BoneKey {
  float time = 0;
  float x = 0, y = 0;  // a rotation key uses x only, in degrees
  CurveType curve = CurveType::Linear;
};

struct BoneTimeline {
  int bone = 0;
  BoneProperty property = BoneProperty::Rotate;
  std::vector<BoneKey> keys;  // ascending time
};

struct ColorKey {
  float time = 0;
  Color color;
  CurveType curve = CurveType::Linear;
};

struct SlotColorTimeline {
  int slot = 0;
  std::vector<ColorKey> keys;
};

struct AttachmentKey {
  float time = 0;
  std::string name;  // empty hides the slot's attachment
};

struct SlotAttachmentTimeline {
  int slot = 0;
  std::vector<AttachmentKey> keys;
};

// An animation event: its name and its time within the clip.
struct SkeletonEvent {
  std::string name;
  float time = 0;
};

class Animation {
 public:
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<SlotColorTimeline> slotColors;
  std::vector<SlotAttachmentTimeline> slotAttachments;
  std::vector<SkeletonEvent> events;  // ascending time

  // Poses the skeleton at clip time `time`, moving every keyed value the
  // fraction `alpha` (0 to 1) of the way from the current pose to the keyed
  // one. Attachment changes, which cannot blend, apply when alpha >= 0.5.
  void Apply(Skeleton& skeleton, float time, float alpha) const;

  // Moves every value this clip keys and `other` does not (all of them when
  // other is null) the fraction `alpha` of the way back to the setup pose.
  void ResetToSetupPose(Skeleton& skeleton, const Animation* other, float alpha) const;

  bool KeysBone(int bone, BoneProperty property) const;
  bool KeysSlotColor(int slot) const;
  bool KeysSlotAttachment(int slot) const;
  bool HasEvent(const std::string& eventName) const;
};

}  // namespace engine
