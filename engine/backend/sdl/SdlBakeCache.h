#pragma once
// For software renderers, whose scaled and tinted copies are slow: a sprite
// picture cut, mirrored, scaled to the exact pixel size it is drawn at and
// tinted, made once and copied as it is from then on; and plain rectangles
// of a translucent colour, made the same way. A baked picture not drawn for
// a while is dropped.
#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct SdlSpriteImage;

class SdlBakeCache {
 public:
  explicit SdlBakeCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlBakeCache();
  SdlBakeCache(const SdlBakeCache&) = delete;
  SdlBakeCache& operator=(const SdlBakeCache&) = delete;

  // `rgba` is the tint, `flip` SDL's flip flags.
  SDL_Texture* Get(const SdlSpriteImage& image, const SDL_Rect& source, int width, int height, std::uint32_t rgba,
                   int flip);
  // A plain rectangle of the colour `rgba`, at that size.
  SDL_Texture* Fill(int width, int height, std::uint32_t rgba);
  void EndFrame();

 private:
  SDL_Texture* Finish(SDL_Surface* tinted, std::uint32_t rgba);
  SDL_Texture* Bake(const SdlSpriteImage& image, const SDL_Rect& source, int width, int height, std::uint32_t rgba,
                    int flip);

  struct Entry {
    SDL_Texture* texture;
    int lastUsed;
  };
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Entry> baked_;
  int frame_ = 0;
};

}  // namespace engine
