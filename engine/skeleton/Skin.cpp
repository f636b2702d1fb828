/*
 * Stores attachments in a map under slot index and name, so a later one with the same pair
 * replaces the earlier.
 */
#include "engine/skeleton/Skin.h"

namespace engine {

Affine SpriteAttachment::Local() const {
  return Affine::TRS({x, y, 0}, {0, 0, rotation}, {width, height, 1});
}

void Skin::SetAttachment(int slotIndex, SpriteAttachment attachment) {
  // Copies the name before the attachment is moved from; after the move it could no longer be
  // relied on.
  Key key{slotIndex, attachment.name};
  attachments_.insert_or_assign(std::move(key), std::move(attachment));
}

const SpriteAttachment* Skin::GetAttachment(int slotIndex, std::string_view attachmentName) const {
  auto it = attachments_.find(Key{slotIndex, std::string(attachmentName)});
  return it == attachments_.end() ? nullptr : &it->second;
}

void Skin::AddSkin(const Skin& other) {
  for (const auto& [key, attachment] : other.attachments_) attachments_.insert_or_assign(key, attachment);
}

}  // namespace engine
