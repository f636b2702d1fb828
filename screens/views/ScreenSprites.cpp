/*
 * Loads sprites by path and turns a load that throws into a logged null, so callers test a result
 * and need no try block.
 */
#include "screens/views/ScreenSprites.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "framework/core/KitResource.h"

namespace ScreenSprites {

std::shared_ptr<const engine::Sprite> Load(const std::string& path, const std::string& who) {
  try {
    return KIT::KitResource::LoadInstance<engine::Sprite>(path);
  } catch (const std::exception& e) {
    engine::Log::Error(who + ": no sprite at \"" + path + "\" (" + e.what() + ")");
    return nullptr;
  }
}

bool Show(engine::Image& image, const std::string& path, const std::string& who) {
  auto sprite = Load(path, who);
  // Set even when null, so a reused image does not keep the picture of an earlier path.
  image.SetSprite(sprite);
  image.SetEnabled(sprite != nullptr);
  return sprite != nullptr;
}

}  // namespace ScreenSprites
