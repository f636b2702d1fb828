// One frame of a busy screen at 1080 x 1920: 60 world sprites, 40 interface
// images and 20 texts, built into a draw list and drawn into the offscreen
// surface.
#include <benchmark/benchmark.h>

#include <string>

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

void BuildBusyScene() {
  auto* cam = GameObject::Create("Main Camera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->SetOrthographicSize(6.5f);
  auto cell = Resources::Load<Sprite>("Sprites/Demo/cell");
  auto fighter = Resources::Load<Sprite>("Sprites/Demo/fighter");
  // 30 board cells and 30 fighters on them.
  for (int i = 0; i < 30; ++i) {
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
    rt->SetAnchoredPosition({140.0f + (i % 4) * 260, 120.0f + (i / 4) * 170});
    auto* image = g->AddComponent<Image>();
    image->SetSprite(i % 2 ? button : bar);
    image->SetColor({0.9f, 0.5f, 0.2f, 0.9f});
    if (i % 2 == 0) {
      image->SetType(Image::Type::Filled);
      image->SetFillMethod(Image::FillMethod::Horizontal);
      image->SetFillAmount(0.6f);
    }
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

void BM_RenderFrameOffscreen(benchmark::State& state) {
  Runtime::Reset();
  BuildBusyScene();
  SdlOffscreen target(1080, 1920);
  target.Draw(DrawListBuilder::Build());  // textures and text lines made once
  for (auto _ : state) target.Draw(DrawListBuilder::Build());
  Runtime::Reset();
}
BENCHMARK(BM_RenderFrameOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
