#pragma once
// Draws a DrawList with an SDL renderer: clears to the list's colour, then
// each command in order. A shape that is an upright rectangle is copied (or
// filled) directly; any other shape goes through SDL_RenderGeometry as a
// fan of triangles. Texts are copied from rendered lines. The renderer's
// own size is taken to be the list's screen size (a window sets it as its
// logical size). On a software renderer, upright sprites are copied from
// pictures baked at their drawn size and tint, which is several times
// faster than SDL's scaled, tinted copies.
#include <optional>

#include "engine/backend/sdl/SdlBakeCache.h"
#include "engine/backend/sdl/SdlTextCache.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;

namespace engine {

class SdlRasterizer {
 public:
  explicit SdlRasterizer(SDL_Renderer* renderer);

  void Draw(const DrawList& list);

 private:
  void SetClip(const std::optional<Rect>& clip);
  void DrawShape(const DrawCommand& cmd);
  void DrawText(const DrawCommand& cmd);

  SDL_Renderer* renderer_;
  bool software_ = false;
  SdlTextureCache textures_;
  SdlBakeCache baked_;
  SdlTextCache texts_;
  std::optional<Rect> clip_;
};

}  // namespace engine
