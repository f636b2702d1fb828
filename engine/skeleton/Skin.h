#pragma once
// Skins: named sets of sprite attachments, each found by its slot and its
// attachment name. A skeleton looks an attachment up in its current skin first
// and in the data's "default" skin second. Skins combine: adding one skin to
// another copies its attachments, replacing those under the same slot and name.
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

// A sprite placed on its slot's bone: the image at resource path `sprite`
// (an SVG under assets/Resources, path without extension), centred at (x, y)
// in the bone's space, turned by `rotation` degrees and stretched to
// width x height skeleton units.
struct SpriteAttachment {
  std::string name;
  std::string sprite;
  float x = 0, y = 0, rotation = 0, width = 1, height = 1;

  // Maps the sprite's unit square, [-0.5, 0.5] on both axes with y up, into
  // the bone's space.
  Affine Local() const;
};

class Skin {
 public:
  explicit Skin(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }

  void SetAttachment(int slotIndex, SpriteAttachment attachment);
  // Null when this skin has no attachment of that name for the slot.
  const SpriteAttachment* GetAttachment(int slotIndex, std::string_view attachmentName) const;
  // Copies every attachment of `other` into this skin.
  void AddSkin(const Skin& other);

  using Key = std::pair<int, std::string>;
  const std::map<Key, SpriteAttachment>& Attachments() const { return attachments_; }

 private:
  std::string name_;
  std::map<Key, SpriteAttachment> attachments_;
};

}  // namespace engine
