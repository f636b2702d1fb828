/*
 * Builds a small scene in the engine, steps it once and rasterises it offscreen, so that tests can
 * inspect interface art. The constructor resets the shared runtime and makes a camera and a
 * canvas, and pictures and labels then become children of that canvas through Place. Draw turns
 * the scene into a draw list and a surface and keeps both, so Save and ExpectEveryPictureDrawn
 * belong after it. Because the runtime is global, two sheets must not be alive at once.
 */
#include "UiArtSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace art_kit {

std::vector<Entry> ReadCatalogue() {
  std::ifstream in(AssetsRoot() / "Sprites/UI/CATALOGUE.md");
  std::vector<Entry> out;
  // Matches only rows that start with a backticked path followed by a size such as 96x96;
  // headings, separators and prose fall through. A file that cannot be opened gives an empty list,
  // not an error.
  const std::regex row(R"(^\|\s*`([^`]+)`\s*\|\s*(\d+)x(\d+)\s*\|)");
  std::string line;
  while (std::getline(in, line)) {
    std::smatch m;
    if (std::regex_search(line, m, row)) out.push_back({m[1], std::stoi(m[2]), std::stoi(m[3])});
  }
  return out;
}

Sheet::Sheet(int width, int height, Color clear) : width_(width), height_(height) {
  Runtime::Reset();
  Screen::SetResolution(width, height);
  auto* camObject = GameObject::Create("Main Camera");
  camObject->transform().SetPosition({0, 0, -10});
  camera_ = camObject->AddComponent<Camera>();
  // Half the sheet's height at 100 pixels to the unit: a sheet 1000 pixels high gives 5.
  camera_->SetOrthographicSize(height / 200.0f);
  camera_->SetBackgroundColor(clear);
  canvas_ = GameObject::Create("Canvas");
  canvas_->AddComponent<Canvas>();
}

Sheet::~Sheet() { Runtime::Reset(); }

void Sheet::Background(int band, bool asInGame) {
  auto* renderer = GameObject::Create("Background")->AddComponent<SpriteRenderer>();
  renderer->SetSprite(Resources::Load<Sprite>("Sprites/Backgrounds/Background_" + std::to_string(band)));
  ASSERT_TRUE(renderer->sprite()) << "background " << band;
  const Vector2 size = renderer->sprite()->size();
  // The smaller ratio of units to pixels keeps the view inside the picture on both axes. A 20 x 10
  // unit picture on a 2000 x 500 sheet gives min(0.01, 0.02) * 500 / 2 = 2.5, a view 20 wide and 5
  // high.
  const float cover = std::min(size.x / width_, size.y / height_) * height_ / 2;
  camera_->SetOrthographicSize(asInGame ? 6.5f : cover);
}

Image* Sheet::Picture(const std::string& path, float x, float y, float w, float h, Color tint) {
  auto sprite = Resources::Load<Sprite>(path);
  EXPECT_TRUE(sprite) << path << " is missing";
  if (!sprite) return nullptr;
  // A negative width selects the native size for both sides, so a height passed with it is
  // ignored.
  if (w < 0) w = sprite->rect.width, h = sprite->rect.height;
  auto* image = Place(path, x, y, w, h)->AddComponent<Image>();
  image->SetSprite(sprite);
  image->SetColor(tint);
  placed_.insert(path);
  return image;
}

Image* Sheet::Centred(const std::string& path, float cx, float cy, Color tint) {
  auto sprite = Resources::Load<Sprite>(path);
  // Picture reports the missing file and returns null, so the failure is worded in one place.
  if (!sprite) return Picture(path, 0, 0);
  return Picture(path, cx - sprite->rect.width / 2, cy - sprite->rect.height / 2, -1, -1, tint);
}

void Sheet::Label(const std::string& text, float x, float y, float w, float h, int size, Color colour,
                  bool outline, TextAnchor anchor) {
  if (outline) {
    // Size 30 moves the copies by 2.5 pixels; size 20 would give 1.67 and is held at 2.
    const float d = std::max(2.0f, size / 12.0f);
    for (auto [dx, dy] : {std::pair{-d, 0.f}, {d, 0.f}, {0.f, -d}, {0.f, d}, {-d, -d}, {d, d}, {-d, d}, {d, -d}}) {
      AddText(text, x + dx, y + dy, w, h, size, kInk, anchor);
    }
  }
  AddText(text, x, y, w, h, size, colour, anchor);
}

const SdlOffscreen& Sheet::Draw() {
  Runtime::Current().Step(1 / 60.0f);
  surface_ = std::make_unique<SdlOffscreen>(width_, height_);
  EXPECT_TRUE(surface_->ok());
  list_ = DrawListBuilder::Build();
  surface_->Draw(list_);
  return *surface_;
}

bool Sheet::Save(const std::string& fileName) const {
  return surface_ && surface_->SavePng(ArtifactsDir() / fileName);
}

// Compares resource paths in the draw list kept by Draw, so it proves that a picture was
// submitted, not that it is visible under later ones.
void Sheet::ExpectEveryPictureDrawn() const {
  std::set<std::string> seen;
  for (const auto& cmd : list_.commands) {
    if (cmd.sprite) seen.insert(cmd.sprite->path);
  }
  for (const auto& path : placed_) EXPECT_TRUE(seen.count(path)) << path << " was not drawn";
}

GameObject* Sheet::Place(const std::string& name, float x, float y, float w, float h) {
  auto* rt = RectTransform::Of(*GameObject::Create(name, canvas_));
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetSizeDelta({w, h});
  // The canvas measures up from the bottom and places a box by its centre. A 100 x 50 box at (10,
  // 20) on a sheet 600 high lands at (60, 555).
  rt->SetAnchoredPosition({x + w / 2, height_ - y - h / 2});
  return &rt->gameObject();
}

void Sheet::AddText(const std::string& text, float x, float y, float w, float h, int size, Color colour,
                    TextAnchor anchor) {
  auto* label = Place(text, x, y, w, h)->AddComponent<Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetFontStyle(FontStyle::Bold);
  label->SetColor(colour);
  label->SetAlignment(anchor);
}

// The rectangle must lie in the frame and have a positive area, since the sum is divided by w * h.
float Luminance(const SdlOffscreen& frame, int x0, int y0, int w, int h) {
  double sum = 0;
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      const Color c = frame.PixelAt(x, y);
      sum += 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
    }
  }
  return static_cast<float>(sum / (w * h));
}

}  // namespace art_kit
