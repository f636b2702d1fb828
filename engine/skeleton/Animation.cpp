/*
 * Samples keyed timelines at a clip time and blends the results into a skeleton's live bones and
 * slots. For each timeline a binary search finds the key in force, a weight towards the next key
 * is worked out, and the sampled value is mixed into the current one by alpha. Apply pulls towards
 * the keyed pose; ResetToSetupPose pulls towards the setup pose and asks the other clip's Keys
 * methods what to leave alone. Both change local values, so the skeleton's world transforms have
 * to be recomputed afterwards.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>

#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace {

float Mix(float from, float to, float alpha) { return from + (to - from) * alpha; }

Color Mix(Color from, Color to, float alpha) {
  return {Mix(from.r, to.r, alpha), Mix(from.g, to.g, alpha), Mix(from.b, to.b, alpha), Mix(from.a, to.a, alpha)};
}

// Index of the last key at or before `time`, or -1 before the first key.
template <class Key>
int KeyBefore(const std::vector<Key>& keys, float time) {
  // The search relies on keys in ascending time. Among keys at the same time the last one wins:
  // for times 0, 1, 1, 2 and time 1 it stops at index 3, giving 2.
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  return static_cast<int>(it - keys.begin()) - 1;
}

// Interpolation weight between key i and key i + 1 at `time`; 0 when held.
template <class Key>
float Between(const std::vector<Key>& keys, int i, float time) {
  // The index tests come first so that keys[i] is read only when it exists. The last key has no
  // successor and is held.
  if (i < 0 || i + 1 >= static_cast<int>(keys.size()) || keys[i].curve == CurveType::Stepped) return 0;
  const float span = keys[i + 1].time - keys[i].time;
  // Keys at 1 and 3 sampled at 1.5 give 0.5 / 2 = 0.25. A zero span yields 0 instead of a division
  // by zero.
  return span > 0 ? (time - keys[i].time) / span : 0;
}

void Sample(const std::vector<BoneKey>& keys, float time, float& x, float& y) {
  const int i = KeyBefore(keys, time);
  // Before the first key its value is held. Reading front() requires a non-empty list, which Apply
  // checks before sampling.
  if (i < 0) {
    x = keys.front().x;
    y = keys.front().y;
    return;
  }
  const float t = Between(keys, i, time);
  const BoneKey& a = keys[i];
  // With zero weight b is a itself, so the last key does not lead to a read past the end.
  const BoneKey& b = t > 0 ? keys[i + 1] : a;
  x = Mix(a.x, b.x, t);
  y = Mix(a.y, b.y, t);
}

Color Sample(const std::vector<ColorKey>& keys, float time) {
  const int i = KeyBefore(keys, time);
  if (i < 0) return keys.front().color;
  const float t = Between(keys, i, time);
  return t > 0 ? Mix(keys[i].color, keys[i + 1].color, t) : keys[i].color;
}

}  // namespace

void Animation::Apply(Skeleton& skeleton, float time, float alpha) const {
  auto& bonesNow = skeleton.Bones();
  for (const auto& tl : bones) {
    if (tl.keys.empty()) continue;
    Bone& bone = bonesNow[tl.bone];
    const BoneData& setup = bone.Data();
    float x = 0, y = 0;
    Sample(tl.keys, time, x, y);
    switch (tl.property) {
      case BoneProperty::Rotate:
        // The target is setup plus key: with a setup of 30, a key of 20, a current rotation of 10
        // and alpha 0.5, the target is 50 and the result 30.
        bone.rotation = Mix(bone.rotation, setup.rotation + x, alpha);
        break;
      case BoneProperty::Translate:
        bone.x = Mix(bone.x, setup.x + x, alpha);
        bone.y = Mix(bone.y, setup.y + y, alpha);
        break;
      case BoneProperty::Scale:
        // A key of 1 means the setup scale; a setup of 2 with a key of 1.5 aims at 3.
        bone.scaleX = Mix(bone.scaleX, setup.scaleX * x, alpha);
        bone.scaleY = Mix(bone.scaleY, setup.scaleY * y, alpha);
        break;
    }
  }
  auto& slotsNow = skeleton.Slots();
  for (const auto& tl : slotColors) {
    if (tl.keys.empty()) continue;
    Slot& slot = slotsNow[tl.slot];
    slot.color = Mix(slot.color, Sample(tl.keys, time), alpha);
  }
  // The attachment loop has to stay last, because this return ends the whole method. Below one
  // half a slot keeps what it already shows.
  if (alpha < 0.5f) return;
  for (const auto& tl : slotAttachments) {
    if (tl.keys.empty()) continue;
    // Before the first key KeyBefore gives -1, which is raised to 0 so that the first name applies
    // early, as with the other timelines.
    const int i = std::max(KeyBefore(tl.keys, time), 0);
    skeleton.SetAttachment(tl.slot, tl.keys[i].name);
  }
}

void Animation::ResetToSetupPose(Skeleton& skeleton, const Animation* other, float alpha) const {
  auto& bonesNow = skeleton.Bones();
  for (const auto& tl : bones) {
    // Bone and property must both match: another clip that keys a bone's rotation does not stop
    // its translation from going back.
    if (other && other->KeysBone(tl.bone, tl.property)) continue;
    Bone& bone = bonesNow[tl.bone];
    const BoneData& setup = bone.Data();
    switch (tl.property) {
      case BoneProperty::Rotate:
        bone.rotation = Mix(bone.rotation, setup.rotation, alpha);
        break;
      case BoneProperty::Translate:
        bone.x = Mix(bone.x, setup.x, alpha);
        bone.y = Mix(bone.y, setup.y, alpha);
        break;
      case BoneProperty::Scale:
        bone.scaleX = Mix(bone.scaleX, setup.scaleX, alpha);
        bone.scaleY = Mix(bone.scaleY, setup.scaleY, alpha);
        break;
    }
  }
  auto& slotsNow = skeleton.Slots();
  for (const auto& tl : slotColors) {
    if (other && other->KeysSlotColor(tl.slot)) continue;
    Slot& slot = slotsNow[tl.slot];
    slot.color = Mix(slot.color, slot.Data().color, alpha);
  }
  if (alpha < 0.5f) return;
  for (const auto& tl : slotAttachments) {
    if (other && other->KeysSlotAttachment(tl.slot)) continue;
    // Going through SetAttachment by name picks the current skin's version, and an empty setup
    // name clears the slot.
    skeleton.SetAttachment(tl.slot, skeleton.Slots()[tl.slot].Data().attachment);
  }
}

bool Animation::KeysBone(int bone, BoneProperty property) const {
  return std::any_of(bones.begin(), bones.end(),
                     [&](const BoneTimeline& tl) { return tl.bone == bone && tl.property == property; });
}

bool Animation::KeysSlotColor(int slot) const {
  return std::any_of(slotColors.begin(), slotColors.end(), [&](const SlotColorTimeline& tl) { return tl.slot == slot; });
}

bool Animation::KeysSlotAttachment(int slot) const {
  return std::any_of(slotAttachments.begin(), slotAttachments.end(),
                     [&](const SlotAttachmentTimeline& tl) { return tl.slot == slot; });
}

bool Animation::HasEvent(const std::string& eventName) const {
  return std::any_of(events.begin(), events.end(), [&](const SkeletonEvent& e) { return e.name == eventName; });
}

}  // namespace engine
