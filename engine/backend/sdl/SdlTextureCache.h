#pragma once
// The pictures of the sprites for one SDL renderer: each sprite file is
// rasterised once at the sprite's pixel size (SVG through SDL2_image) and
// kept, as a surface and as a texture, while the renderer lives. A sprite
// made in code has no picture, and a file that does not load is logged once
// and drawn as a plain rectangle.
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Sprite;

struct SdlSpriteImage {
  std::string key;                 // the file and the pixel size
  SDL_Surface* surface = nullptr;  // ARGB8888
  SDL_Texture* texture = nullptr;
};

class SdlTextureCache {
 public:
  explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlTextureCache();
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  // None for a sprite without a (loadable) file.
  const SdlSpriteImage* Get(const Sprite& sprite);

 private:
  SdlSpriteImage Load(const Sprite& sprite, std::string key);

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, SdlSpriteImage> images_;
};

}  // namespace engine
