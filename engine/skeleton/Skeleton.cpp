/*
 * Keeps the live pose of one skeleton and turns it into transforms and draw items. Bones and slots
 * are built in the order of the shared data, so one index serves both sides, and they point into
 * that data, which data_ keeps alive. Local bone values become skeleton-space transforms in
 * UpdateWorldTransform; position queries and drawing read those stored results and put the
 * caller's root in front. Slots point at attachments owned by skins, so a change of skin has to
 * look them up again.
 */
#include "engine/skeleton/Skeleton.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void Bone::SetToSetupPose() {
  x = data_->x;
  y = data_->y;
  rotation = data_->rotation;
  scaleX = data_->scaleX;
  scaleY = data_->scaleY;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  bones_.reserve(data_->bones.size());
  // Each bone holds a pointer to its BoneData, so the data's vectors must not be resized while a
  // skeleton uses them.
  for (const auto& b : data_->bones) bones_.emplace_back(b);
  slots_.reserve(data_->slots.size());
  for (const auto& s : data_->slots) slots_.emplace_back(s);
  SetToSetupPose();
}

Bone* Skeleton::FindBone(std::string_view name) {
  int i = data_->FindBoneIndex(name);
  return i < 0 ? nullptr : &bones_[i];
}

const Bone* Skeleton::FindBone(std::string_view name) const {
  int i = data_->FindBoneIndex(name);
  return i < 0 ? nullptr : &bones_[i];
}

Slot* Skeleton::FindSlot(std::string_view name) {
  int i = data_->FindSlotIndex(name);
  return i < 0 ? nullptr : &slots_[i];
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (auto& b : bones_) b.SetToSetupPose();
  UpdateWorldTransform();
}

void Skeleton::SetSlotsToSetupPose() {
  for (auto& s : slots_) {
    s.color = s.data_->color;
    s.attachment_ = s.data_->attachment.empty() ? nullptr : GetAttachment(s.data_->index, s.data_->attachment);
  }
}

void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
  // Setting the same skin again, null included, leaves the slots untouched.
  if (skin == skin_) return;
  // The old skin stays alive until every slot has left its attachments.
  const std::shared_ptr<const Skin> old = std::move(skin_);
  skin_ = std::move(skin);
  for (auto& s : slots_) {
    // Attachments always point into the current skin or the data's default
    // skin, so every shown one is looked up again.
    if (s.attachment_) {
      // The name is read from the old skin's attachment. If neither the new skin nor the default
      // one has it, the slot becomes empty.
      s.attachment_ = GetAttachment(s.data_->index, s.attachment_->name);
    } else if (!old && skin_ && !s.data_->attachment.empty()) {
      s.attachment_ = skin_->GetAttachment(s.data_->index, s.data_->attachment);
    }
  }
}

bool Skeleton::SetSkin(std::string_view skinName) {
  auto skin = data_->FindSkin(skinName);
  if (!skin) {
    Log::Error("Skeleton " + data_->name + ": no skin named \"" + std::string(skinName) + "\"");
    return false;
  }
  SetSkin(std::move(skin));
  return true;
}

const SpriteAttachment* Skeleton::GetAttachment(int slotIndex, std::string_view attachmentName) const {
  if (skin_) {
    if (auto* a = skin_->GetAttachment(slotIndex, attachmentName)) return a;
  }
  // The returned pointer outlives this local shared pointer because the data's skin list also owns
  // the skin.
  if (auto def = data_->DefaultSkin()) return def->GetAttachment(slotIndex, attachmentName);
  return nullptr;
}

void Skeleton::SetAttachment(int slotIndex, std::string_view attachmentName) {
  // An index out of range is ignored without a log entry.
  if (slotIndex < 0 || slotIndex >= static_cast<int>(slots_.size())) return;
  slots_[slotIndex].attachment_ = attachmentName.empty() ? nullptr : GetAttachment(slotIndex, attachmentName);
}

void Skeleton::UpdateWorldTransform() {
  for (auto& b : bones_) {
    Affine local = Affine::TRS({b.x, b.y, 0}, {0, 0, b.rotation}, {b.scaleX, b.scaleY, 1});
    const int parent = b.data_->parent;
    // One forward pass is enough because parents precede their children, so the parent's transform
    // is already fresh. The parent stands on the left: with a parent at x 10 scaled by 2, a child
    // at x 5 lands at 20.
    b.skeletonTransform_ = parent < 0 ? local : bones_[parent].skeletonTransform_ * local;
  }
}

std::optional<Vector3> Skeleton::BoneWorldPosition(std::string_view boneName, const Affine& root) const {
  const Bone* bone = FindBone(boneName);
  if (!bone) return std::nullopt;
  // This uses the stored transform, so bone changes made since the last UpdateWorldTransform do
  // not show.
  return root.MultiplyPoint(bone->skeletonTransform_.Translation());
}

void Skeleton::CollectDrawItems(const Affine& root, std::vector<SkeletonDrawItem>& out) const {
  for (const auto& s : slots_) {
    if (!s.attachment_) continue;
    SkeletonDrawItem item;
    item.slot = &s;
    // The item points into the slot and its attachment, so it must be used while the skeleton and
    // the skin still hold them.
    item.sprite = &s.attachment_->sprite;
    // Read from right to left: attachment to bone, bone to skeleton, skeleton to world.
    item.world = root * bones_[s.data_->bone].skeletonTransform_ * s.attachment_->Local();
    item.color = Multiply(color_, s.color);
    out.push_back(item);
  }
}

}  // namespace engine
