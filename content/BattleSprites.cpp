/*
 * Turns a bare sprite name into its resource path and loads it. A failed load is logged with the
 * full path, and the null still reaches the caller.
 */
#include "content/BattleSprites.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Content::BattleSprites {

std::shared_ptr<const engine::Sprite> Load(const std::string& name) {
  const std::string path = "Sprites/Battle/" + name;
  auto sprite = engine::Resources::Load<engine::Sprite>(path);
  if (!sprite) engine::Log::Error("battle sprite missing: " + path);
  return sprite;
}

}  // namespace Content::BattleSprites
