// One frame of a busy screen at 1080 x 1920: 60 world sprites, 40 interface
// images and 20 texts, built into a draw list and drawn into the offscreen
// surface. Its floor draws the same pictures at the same places with SDL
// alone: each one made once, at its drawn size and tint, then copied.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bench/Floor.h"
#include "engine/backend/sdl/SdlTextCache.h"

#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// Everything follows from the loop indices, so each call builds the same scene. Callers reset the
// runtime first, otherwise a second set of objects would join the first.
void BuildBusyScene() {
  auto* cam = GameObject::Create("Main Camera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->SetOrthographicSize(6.5f);
  auto cell = Resources::Load<Sprite>("Sprites/Demo/cell");
  auto fighter = Resources::Load<Sprite>("Sprites/Demo/fighter");
  // 30 board cells and 30 fighters on them.
  for (int i = 0; i < 30; ++i) {
    // Five columns and six rows centred on the origin: i = 0 lands at (-2.4, -3) and i = 29 at
    // (2.4, 3).
    const Vector3 at{(i % 5 - 2) * 1.2f, (i / 5 - 2.5f) * 1.2f, 0};
    auto* c = GameObject::Create("cell");
    c->transform().SetPosition(at);
    c->transform().SetLocalScale({1.15f, 1.15f, 1});
    auto* cr = c->AddComponent<SpriteRenderer>();
    cr->SetSprite(cell);
    cr->SetColor({0.4f, 0.7f, 0.4f});
    auto* f = GameObject::Create("fighter");
    f->transform().SetPosition(at);
    auto* fr = f->AddComponent<SpriteRenderer>();
    fr->SetSprite(fighter);
    fr->SetSortingLayerName("Character");
    // Lower fighters get the higher order and so overlap those behind them: y = -3 gives 300 and y
    // = 3 gives -300.
    fr->SetSortingOrder(-static_cast<int>(at.y * 100));
  }
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  auto button = Resources::Load<Sprite>("Sprites/Demo/button");
  auto bar = Resources::Load<Sprite>("Sprites/Demo/bar");
  for (int i = 0; i < 40; ++i) {
    auto* g = GameObject::Create("image", canvas);
    auto* rt = RectTransform::Of(*g);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetSizeDelta(i % 2 ? Vector2{200, 80} : Vector2{240, 24});
    // Four columns from x = 140 to 920 and ten rows from y = 120 to 1650, measured from the
    // canvas's lower left corner.
    rt->SetAnchoredPosition({140.0f + (i % 4) * 260, 120.0f + (i / 4) * 170});
    auto* image = g->AddComponent<Image>();
    image->SetSprite(i % 2 ? button : bar);
    image->SetColor({0.9f, 0.5f, 0.2f, 0.9f});
    // The even images are bars cut to 60 percent, so their drawn shape covers only part of the
    // sprite.
    if (i % 2 == 0) {
      image->SetType(Image::Type::Filled);
      image->SetFillMethod(Image::FillMethod::Horizontal);
      image->SetFillAmount(0.6f);
    }
    // Each of the 20 odd images is a button with a label of its own, from "Level 1" to "Level 39",
    // so no two strings are the same.
    if (i % 2 == 1 && i / 2 < 20) {
      auto* label = GameObject::Create("label", g);
      auto* lrt = RectTransform::Of(*label);
      lrt->SetAnchorMin({0, 0});
      lrt->SetAnchorMax({1, 1});
      lrt->SetSizeDelta({0, 0});
      auto* text = label->AddComponent<Text>();
      text->SetText("Level " + std::to_string(i));
      text->SetFontSize(36);
      text->SetAlignment(TextAnchor::MiddleCenter);
    }
  }
}

// Times only the building of the list; nothing is stepped or drawn, and the scene stays the same
// between iterations.
void BM_BuildDrawList(benchmark::State& state) {
  Runtime::Reset();
  BuildBusyScene();
  std::size_t commands = 0;
  for (auto _ : state) {
    DrawList list = DrawListBuilder::Build();
    commands = list.commands.size();
    benchmark::DoNotOptimize(list);
  }
  state.counters["commands"] = static_cast<double>(commands);
  Runtime::Reset();
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMillisecond);

// The floor: a software renderer on a surface of its own, and for each
// command of the frame a ready texture and the rectangle it is copied to.
class PlainSdlFrame {
 public:
  // Does the costly work up front, so that Draw has only copies left: files are loaded, scaled and
  // tinted and the texts rendered here. Commands are taken in list order because copies_ keeps
  // that order and later copies cover earlier ones. A command whose picture cannot be made is left
  // out without an error.
  explicit PlainSdlFrame(const DrawList& list) : clear_(list.clearColor) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, list.width, list.height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (TTF_WasInit() == 0) TTF_Init();
    for (const DrawCommand& cmd : list.commands) {
      if (cmd.kind == DrawCommand::Kind::Text) {
        AddText(cmd);
      } else {
        AddShape(cmd);
      }
    }
  }
  // The textures go before their renderer, since destroying a renderer also frees its textures,
  // and the surface goes last because the renderer draws into it.
  ~PlainSdlFrame() {
    for (const Copy& c : copies_) SDL_DestroyTexture(c.texture);
    for (TTF_Font* f : fonts_) TTF_CloseFont(f);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  // Reported beside the command count, so that commands left out of the floor show up as a
  // difference.
  int copies() const { return static_cast<int>(copies_.size()); }

  // Each texture is copied whole to a rectangle of its own size, so no scaling happens per frame.
  // The present call makes the renderer carry out its queued work, which keeps that work inside
  // the measured time.
  void Draw() const {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Byte(clear_.r), Byte(clear_.g), Byte(clear_.b), 255);
    SDL_RenderClear(renderer_);
    for (const Copy& c : copies_) SDL_RenderCopy(renderer_, c.texture, nullptr, &c.dst);
    SDL_RenderPresent(renderer_);
  }

 private:
  struct Copy {
    SDL_Texture* texture;
    SDL_Rect dst;
  };
  // Clamps before rounding, so a value outside 0 to 1 cannot wrap around: 0.4 gives 102 and 1.5
  // gives 255.
  static Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

  // Reduces the command to two boxes, the extent of its vertices on the screen and of their uv in
  // the picture, so it suits upright rectangles only. The extents start inverted; a command with
  // no vertices keeps them so, gets a negative size and is skipped below.
  void AddShape(const DrawCommand& cmd) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f, u0 = 1, v0 = 1, u1 = 0, v1 = 0;
    for (const DrawVertex& v : cmd.vertices) {
      x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
      y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
      u0 = std::min(u0, v.uv.x), u1 = std::max(u1, v.uv.x);
      v0 = std::min(v0, v.uv.y), v1 = std::max(v1, v.uv.y);
    }
    const SDL_Rect dst{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                       static_cast<int>(std::lround(x1 - x0)), static_cast<int>(std::lround(y1 - y0))};
    if (dst.w <= 0 || dst.h <= 0 || !cmd.sprite || cmd.sprite->file.empty()) return;
    SDL_RWops* file = SDL_RWFromFile(cmd.sprite->file.c_str(), "rb");
    if (!file) return;
    const int w = static_cast<int>(cmd.sprite->rect.width), h = static_cast<int>(cmd.sprite->rect.height);
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(file, w, h);
    SDL_RWclose(file);
    if (!loaded) return;
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, dst.w, dst.h, 32, SDL_PIXELFORMAT_ARGB8888);
    // The uv box in pixels of the loaded picture: for one 100 wide, a range of 0 to 0.6 takes 60
    // columns. The minimum of 1 keeps a very thin slice from becoming an empty source.
    SDL_Rect src{static_cast<int>(std::lround(u0 * w)), static_cast<int>(std::lround(v0 * h)),
                 std::max(1, static_cast<int>(std::lround((u1 - u0) * w))),
                 std::max(1, static_cast<int>(std::lround((v1 - v0) * h)))};
    // Copies the tinted pixels with their alpha as they are. Blending them onto the blank target
    // would already multiply the colour by alpha, and the blend in Draw would then do it again,
    // darkening soft edges.
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_SetSurfaceColorMod(picture, Byte(cmd.color.r), Byte(cmd.color.g), Byte(cmd.color.b));
    SDL_SetSurfaceAlphaMod(picture, Byte(cmd.color.a));
    SDL_BlitScaled(picture, &src, sized, nullptr);
    SDL_FreeSurface(picture);
    Keep(sized, dst);
  }

  void AddText(const DrawCommand& cmd) {
    TTF_Font* font = TTF_OpenFont(SdlTextCache::FontFile(cmd.fontStyle), static_cast<int>(std::lround(cmd.pixelSize)));
    if (!font) return;
    // Each text command opens its own font, which stays open until the destructor closes it.
    fonts_.push_back(font);
    TTF_SetFontKerning(font, 0);
    const SDL_Color color{Byte(cmd.color.r), Byte(cmd.color.g), Byte(cmd.color.b), 255};
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, cmd.text.c_str(), color);
    if (!line) return;
    // The colour above is opaque and the command's alpha is set here instead; SDL carries a
    // surface's alpha modulation over to the texture made from it.
    SDL_SetSurfaceAlphaMod(line, Byte(cmd.color.a));
    Keep(line, SDL_Rect{static_cast<int>(std::lround(cmd.origin.x)), static_cast<int>(std::lround(cmd.origin.y)),
                        line->w, line->h});
  }

  // Takes ownership of the picture and frees it whether or not a texture could be made; the
  // texture then belongs to copies_.
  void Keep(SDL_Surface* picture, SDL_Rect dst) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, picture);
    SDL_FreeSurface(picture);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    copies_.push_back({texture, dst});
  }

  Color clear_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<Copy> copies_;
  std::vector<TTF_Font*> fonts_;
};

// The scene is never stepped, so the first list stands for every later frame and can serve both
// the floor and the counters. Drawing it once before timing keeps first-use costs out of the
// result. The engine's side builds the list again on each iteration, while the floor only copies.
void BM_RenderFrameOffscreen(benchmark::State& state) {
  Runtime::Reset();
  BuildBusyScene();
  SdlOffscreen target(1080, 1920);
  const DrawList first = DrawListBuilder::Build();
  target.Draw(first);  // textures and text lines made once
  const PlainSdlFrame plain(first);
  bench::AgainstFloor(state, [&target] { target.Draw(DrawListBuilder::Build()); }, [&plain] { plain.Draw(); });
  state.counters["floor_copies"] = plain.copies();
  state.counters["commands"] = static_cast<double>(first.commands.size());
  Runtime::Reset();
}
// Manual time makes the report use the engine's share that AgainstFloor sets; otherwise the
// floor's drawing would be counted too.
BENCHMARK(BM_RenderFrameOffscreen)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
