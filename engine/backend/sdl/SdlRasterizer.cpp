/*
 * Walks a draw list once per frame and turns each command into SDL calls, with the clip set before
 * each one. Shapes are first tested for being upright rectangles, which take copy or fill paths;
 * the rest become triangles. Texts come as ready textures from the text cache. Sprite pictures
 * come from the texture cache and, on a software renderer, pass through the bake cache. The caches
 * are told of the frame's end only after the last command, so what was used in this frame counts
 * as fresh.
 */
#include "engine/backend/sdl/SdlRasterizer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

// Clamping comes first, so a colour outside 0..1 saturates instead of wrapping round in the byte.
// Halves round up: 0.5 gives 127.5 and then 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); }

// An upright rectangle whose texture runs along its edges: the corners
// share two x and two y values, and u follows x, v follows y.
struct Upright {
  SDL_FRect dst;
  float u0, u1, v0, v1;  // at the left, right, top and bottom edges
};

// Takes the bounding box of the four vertices, then requires each vertex to sit on one of its
// corners and vertices on the same edge to agree on their texture coordinate. A rectangle turned
// by 45 degrees fails the corner test. A textured one turned by 90 degrees passes that but fails
// the second, since its u changes along y. The caller draws whatever is refused as triangles.
std::optional<Upright> AsUpright(const std::vector<DrawVertex>& vs) {
  if (vs.size() != 4) return std::nullopt;
  const Rect b = [&] {
    float x0 = vs[0].position.x, x1 = x0, y0 = vs[0].position.y, y1 = y0;
    for (const auto& v : vs) {
      x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
      y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
  }();
  Upright u{{b.x, b.y, b.width, b.height}, 0, 0, 0, 0};
  bool left = false, right = false, top = false, bottom = false;
  constexpr float eps = 1e-3f;
  for (const auto& v : vs) {
    const bool atLeft = std::abs(v.position.x - b.x) < eps, atRight = std::abs(v.position.x - (b.x + b.width)) < eps;
    const bool atTop = std::abs(v.position.y - b.y) < eps, atBottom = std::abs(v.position.y - (b.y + b.height)) < eps;
    if (!(atLeft || atRight) || !(atTop || atBottom)) return std::nullopt;
    // The first vertex on an edge records the coordinate there; a later one on the same edge has
    // to match it within eps.
    float& u_ = atLeft ? u.u0 : u.u1;
    bool& seenU = atLeft ? left : right;
    if (seenU && std::abs(u_ - v.uv.x) > eps) return std::nullopt;
    u_ = v.uv.x, seenU = true;
    float& v_ = atTop ? u.v0 : u.v1;
    bool& seenV = atTop ? top : bottom;
    if (seenV && std::abs(v_ - v.uv.y) > eps) return std::nullopt;
    v_ = v.uv.y, seenV = true;
  }
  // A box thinner than eps puts every vertex at the left (or top), so the opposite edge is never
  // seen and the degenerate shape is refused.
  if (!(left && right && top && bottom)) return std::nullopt;
  return u;
}

}  // namespace

SdlRasterizer::SdlRasterizer(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), baked_(renderer), texts_(renderer) {
  SDL_RendererInfo info;
  // If the query fails this stays false, and shapes take the paths that do not bake.
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlRasterizer::SetClip(const std::optional<Rect>& clip) {
  if (clip == clip_) return;
  clip_ = clip;
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Rounds outwards so that partly covered pixels stay inside the clip: x 10.4 with width 5.2
  // spans 10.4 to 15.6 and becomes 10 to 16, a width of 6.
  const int x0 = static_cast<int>(std::floor(clip->x)), y0 = static_cast<int>(std::floor(clip->y));
  const int x1 = static_cast<int>(std::ceil(clip->x + clip->width)), y1 = static_cast<int>(std::ceil(clip->y + clip->height));
  const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRasterizer::Draw(const DrawList& list) {
  // Clears the remembered clip together with the renderer's own, because SetClip skips the SDL
  // call when the two are taken to be equal.
  clip_.reset();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Byte(list.clearColor.r), Byte(list.clearColor.g), Byte(list.clearColor.b), 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const DrawCommand& cmd : list.commands) {
    SetClip(cmd.clip);
    if (cmd.kind == DrawCommand::Kind::Text) {
      DrawText(cmd);
    } else {
      DrawShape(cmd);
    }
  }
  SetClip(std::nullopt);
  texts_.EndFrame();
  baked_.EndFrame();
}

// A sprite without a usable picture gives a null image and is drawn as a plain shape in the
// command's colour. Fewer than three vertices enclose no area and draw nothing.
void SdlRasterizer::DrawShape(const DrawCommand& cmd) {
  if (cmd.vertices.size() < 3) return;
  const SdlSpriteImage* image = cmd.sprite ? textures_.Get(*cmd.sprite) : nullptr;
  const SDL_Color color{Byte(cmd.color.r), Byte(cmd.color.g), Byte(cmd.color.b), Byte(cmd.color.a)};
  if (auto up = AsUpright(cmd.vertices)) {
    if (!image && software_ && color.a > 0 && color.a < 255) {
      // A software renderer blends a filled rectangle pixel by pixel; a baked
      // rectangle under one alpha is several times faster.
      const int x0 = static_cast<int>(std::lround(up->dst.x)), y0 = static_cast<int>(std::lround(up->dst.y));
      // Both edges are rounded and the size is their difference, so rectangles that share an edge
      // still meet. With x 3.3 and width 4.3 the edges 3.3 and 7.6 become 3 and 8, a width of 5;
      // rounding the width alone would give 4 and leave a gap.
      const SDL_Rect dst{x0, y0, static_cast<int>(std::lround(up->dst.x + up->dst.w)) - x0,
                         static_cast<int>(std::lround(up->dst.y + up->dst.h)) - y0};
      const std::uint32_t rgba = static_cast<std::uint32_t>(color.r) << 24 | static_cast<std::uint32_t>(color.g) << 16 |
                                 static_cast<std::uint32_t>(color.b) << 8 | color.a;
      if (SDL_Texture* fill = baked_.Fill(dst.w, dst.h, rgba)) SDL_RenderCopy(renderer_, fill, nullptr, &dst);
      return;
    }
    if (!image) {
      // At full alpha blending would give the same colour, so the fill skips it and just
      // overwrites the pixels.
      SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
      SDL_RenderFillRectF(renderer_, &up->dst);
      return;
    }
    const int tw = image->surface->w, th = image->surface->h;
    const float ua = std::min(up->u0, up->u1), ub = std::max(up->u0, up->u1);
    const float va = std::min(up->v0, up->v1), vb = std::max(up->v0, up->v1);
    // SDL wants a source rectangle of positive size, so mirrored coordinates are put in order here
    // and the mirroring goes into the flip. With a 64-pixel picture and u from 0.75 to 0.25, the
    // source starts at 16, is 32 wide and is flipped horizontally. The minimum of 1 keeps a pixel
    // to copy when the range rounds to nothing.
    const SDL_Rect src{static_cast<int>(std::lround(ua * tw)), static_cast<int>(std::lround(va * th)),
                       std::max(1, static_cast<int>(std::lround((ub - ua) * tw))),
                       std::max(1, static_cast<int>(std::lround((vb - va) * th)))};
    const int flip = (up->u0 > up->u1 ? SDL_FLIP_HORIZONTAL : 0) | (up->v0 > up->v1 ? SDL_FLIP_VERTICAL : 0);
    if (software_) {
      const int x0 = static_cast<int>(std::lround(up->dst.x)), y0 = static_cast<int>(std::lround(up->dst.y));
      const SDL_Rect dst{x0, y0, static_cast<int>(std::lround(up->dst.x + up->dst.w)) - x0,
                         static_cast<int>(std::lround(up->dst.y + up->dst.h)) - y0};
      const std::uint32_t rgba = static_cast<std::uint32_t>(color.r) << 24 | static_cast<std::uint32_t>(color.g) << 16 |
                                 static_cast<std::uint32_t>(color.b) << 8 | color.a;
      // The tint, alpha and flip are part of the request to the cache, so the result is copied as
      // it is, with no modulation. Without a baked picture nothing is drawn.
      if (SDL_Texture* baked = baked_.Get(*image, src, dst.w, dst.h, rgba, flip)) SDL_RenderCopy(renderer_, baked, nullptr, &dst);
      return;
    }
    // Modulation stays on the texture, which every user of the same picture shares, so it is set
    // anew before each copy.
    SDL_SetTextureColorMod(image->texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(image->texture, color.a);
    SDL_RenderCopyExF(renderer_, image->texture, &src, &up->dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(cmd.vertices.size());
  for (const auto& v : cmd.vertices) {
    vertices.push_back(SDL_Vertex{{v.position.x, v.position.y}, color, {v.uv.x, v.uv.y}});
  }
  std::vector<int> indices;
  if (vertices.size() == 4) {
    // A quarter-turned rectangle: SDL's software renderer copies a pair of
    // triangles that form an upright rectangle as an unturned picture, so
    // the rectangle goes to it as four triangles around its middle.
    SDL_Vertex middle{{0, 0}, color, {0, 0}};
    for (const SDL_Vertex& v : vertices) {
      middle.position.x += v.position.x / 4, middle.position.y += v.position.y / 4;
      middle.tex_coord.x += v.tex_coord.x / 4, middle.tex_coord.y += v.tex_coord.y / 4;
    }
    // The middle becomes index 4 and the triangles are 4-0-1, 4-1-2, 4-2-3 and 4-3-0. Position and
    // texture coordinate are both averages of the corners, so the picture keeps its place.
    vertices.push_back(middle);
    for (int i = 0; i < 4; ++i) indices.insert(indices.end(), {4, i, (i + 1) % 4});
  } else {
    // Five vertices give 0-1-2, 0-2-3 and 0-3-4. A fan from the first vertex fills the outline
    // properly for convex shapes, with the vertices in order around the edge.
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  }
  SDL_Texture* texture = image ? image->texture : nullptr;
  if (texture) {
    // The tint travels in the vertices here, so modulation left by an earlier upright copy is set
    // back to neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void SdlRasterizer::DrawText(const DrawCommand& cmd) {
  const int size = static_cast<int>(std::lround(cmd.pixelSize));
  auto rgb = [](Color c) {
    return static_cast<std::uint32_t>(Byte(c.r)) << 16 | static_cast<std::uint32_t>(Byte(c.g)) << 8 | Byte(c.b);
  };
  // The ring first: the glyphs grown by the outline, in its colour, under the glyphs.
  if (const int outline = static_cast<int>(std::lround(cmd.outlineWidth)); outline > 0) {
    const SdlTextCache::Line ring = texts_.Get(cmd.text, cmd.fontStyle, size, rgb(cmd.outlineColor), outline);
    if (ring.texture) {
      // The ring fades with the text: a text alpha of 0.5 and an outline alpha of 0.5 give 0.25,
      // or 64 as a byte.
      SDL_SetTextureAlphaMod(ring.texture, Byte(cmd.color.a * cmd.outlineColor.a));
      // The ring's picture has the outline as a margin on each side, so it starts that much
      // further up and left to bring its glyphs under the plain ones.
      const SDL_FRect dst{cmd.origin.x - outline, cmd.origin.y - outline, static_cast<float>(ring.width),
                          static_cast<float>(ring.height)};
      SDL_RenderCopyF(renderer_, ring.texture, nullptr, &dst);
    }
  }
  const SdlTextCache::Line line = texts_.Get(cmd.text, cmd.fontStyle, size, rgb(cmd.color));
  if (!line.texture) return;
  // The alpha is not part of the cached line, so a fading text reuses one texture; it must be set
  // before every copy because equal lines share that texture.
  SDL_SetTextureAlphaMod(line.texture, Byte(cmd.color.a));
  const SDL_FRect dst{cmd.origin.x, cmd.origin.y, static_cast<float>(line.width), static_cast<float>(line.height)};
  SDL_RenderCopyF(renderer_, line.texture, nullptr, &dst);
}

}  // namespace engine
