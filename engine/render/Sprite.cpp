/*
 * Makes sprites either from a file, whose declared size sets the rect and the centred pivot, or in
 * code through Create(), which leaves `file` empty. Resources reaches the file loader through the
 * registration below.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteFile.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

std::shared_ptr<const Sprite> LoadSprite(const std::string& path) {
  const auto file = Resources::Locate(path, {".svg", ".png"});
  if (file.empty()) return nullptr;
  int width = 0, height = 0;
  if (!ReadImageSize(file, width, height)) {
    Log::Error("Sprite '" + path + "': " + file.string() + " declares no pixel size");
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->path = path;
  sprite->file = file;
  sprite->rect = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
  sprite->pivot = Vector2{width * 0.5f, height * 0.5f};
  return sprite;
}

// Initialising this constant is what runs the registration, at static initialisation.
const bool registered = [] {
  Resources::RegisterLoader<Sprite>(LoadSprite);
  return true;
}();

}  // namespace

Sprite::~Sprite() = default;

std::shared_ptr<const Sprite> Sprite::Create(std::string name, int width, int height, Vector2 pivot01,
                                             float pixelsPerUnit) {
  auto sprite = std::make_shared<Sprite>();
  sprite->path = std::move(name);
  sprite->rect = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
  // pivot01 is a fraction of the size: {0.5, 0} on 200 x 100 pixels gives (100, 0), the middle of
  // the bottom edge.
  sprite->pivot = Vector2{width * pivot01.x, height * pivot01.y};
  // size() divides by this, so zero or a negative value falls back to 100.
  sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return sprite;
}

}  // namespace engine
