#pragma once
// Sprites that the screens load by a path from a config record or a fixed
// pattern. A missing or unreadable sprite is logged with the screen that
// asked, and gives none: the caller hides its image instead of drawing a
// blank rectangle.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

namespace ScreenSprites {

std::shared_ptr<const engine::Sprite> Load(const std::string& path, const std::string& who);

// Puts the sprite at `path` on `image` and shows it; without one the image
// is hidden. False when no sprite was found.
bool Show(engine::Image& image, const std::string& path, const std::string& who);

}  // namespace ScreenSprites
