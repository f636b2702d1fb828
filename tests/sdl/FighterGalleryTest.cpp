// Draws every fighter of the game in its idle pose through the offscreen
// surface and writes the picture to fighter_gallery.png: melee fighters on
// the top row, ranged ones on the bottom row, tier 0 to 10 from left to
// right, each labelled under its feet. Checks that each figure shows where
// it stands and that the gaps between them stay background, and that no two
// neighbouring tiers, nor the two types of a tier, share one outline.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Artifacts.h"
#include "RuntimeFixture.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Screen.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

using testing_support::ArtifactsDir;

constexpr int kTiers = 11;
constexpr int kCell = 250;             // pixels: the width of a column
constexpr int kRowHeight = 360;        // pixels: a figure and its label
constexpr int kWidth = kTiers * kCell, kHeight = 2 * kRowHeight;
constexpr float kPixelsPerUnit = 100;  // the camera's
constexpr float kFigureHeight = 2.3f;  // world units of a row given to its figures
constexpr Color kBackground{0.93f, 0.93f, 0.88f};

struct Fighter {
  std::string name;  // "Melee_03"
  int row, tier;
  SkeletonAnimation* body = nullptr;
};

class FighterGallery : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Screen::SetResolution(kWidth, kHeight);
    auto* camObject = GameObject::Create("Main Camera");
    camObject->transform().SetPosition({0, 0, -10});
    camera = camObject->AddComponent<Camera>();
    camera->SetOrthographicSize(kHeight / 2 / kPixelsPerUnit);
    camera->SetBackgroundColor(kBackground);
    labels = GameObject::Create("Labels");
    labels->AddComponent<Canvas>();  // overlay: one canvas unit is one pixel
  }

  // World x of a column's centre and world y of a row's feet.
  static float ColumnX(int tier) { return ((tier + 0.5f) * kCell - kWidth / 2.0f) / kPixelsPerUnit; }
  static float FeetY(int row) { return (kHeight / 2.0f - row * kRowHeight) / kPixelsPerUnit - kFigureHeight - 0.1f; }

  void AddLabel(const std::string& text, int row, int tier) {
    auto* rt = RectTransform::Of(*GameObject::Create(text, labels));
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetSizeDelta({kCell, 50});
    const float feetPixels = FeetY(row) * kPixelsPerUnit + kHeight / 2.0f;
    rt->SetAnchoredPosition({(tier + 0.5f) * kCell, feetPixels - 30});
    auto* label = rt->gameObject().AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(30);
    label->SetColor({0.2f, 0.2f, 0.25f});
    label->SetAlignment(TextAnchor::MiddleCenter);
  }

  std::vector<Fighter> ShowGallery(SdlOffscreen& surface);

  Camera* camera = nullptr;
  GameObject* labels = nullptr;
};

// The raster bounds of everything a skeleton draws.
Rect FigureBounds(const SkeletonAnimation& body, const Camera& camera) {
  DrawList list;
  list.width = kWidth;
  list.height = kHeight;
  body.AppendDraws(&camera, list);
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& cmd : list.commands) {
    const Rect b = cmd.Bounds();
    x0 = std::min(x0, b.x), y0 = std::min(y0, b.y);
    x1 = std::max(x1, b.x + b.width), y1 = std::max(y1, b.y + b.height);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool IsBackground(Color c) {
  constexpr float eps = 2 / 255.0f;
  return std::abs(c.r - kBackground.r) < eps && std::abs(c.g - kBackground.g) < eps &&
         std::abs(c.b - kBackground.b) < eps;
}

// How many pixels of a square around (x, y) differ from the background.
int Painted(const SdlOffscreen& surface, int x, int y, int half) {
  int n = 0;
  for (int dy = -half; dy <= half; ++dy) {
    for (int dx = -half; dx <= half; ++dx) n += !IsBackground(surface.PixelAt(x + dx, y + dy));
  }
  return n;
}

// Every fighter in its place, half a second into its idle, drawn into
// `surface` and written to fighter_gallery.png.
std::vector<Fighter> FighterGallery::ShowGallery(SdlOffscreen& surface) {
  std::vector<Fighter> fighters;
  for (int row = 0; row < 2; ++row) {
    for (int tier = 0; tier < kTiers; ++tier) {
      char name[32];
      std::snprintf(name, sizeof name, "%s_%02d", row == 0 ? "Melee" : "Range", tier);
      Fighter f{name, row, tier};
      auto* object = GameObject::Create(f.name);
      f.body = object->AddComponent<SkeletonAnimation>();
      EXPECT_TRUE(f.body->SetSkeletonDataPath("Skeletons/Fighters/" + f.name));
      f.body->SetSortingLayerName("Character");
      EXPECT_TRUE(f.body->AnimationState().SetAnimation(1, "Idle", true)) << f.name;
      AddLabel((row == 0 ? "Melee " : "Ranged ") + std::to_string(tier), row, tier);
      fighters.push_back(f);
    }
  }
  // The tallest idle figure fills the room of a row; all share its scale.
  Runtime::Current().Step(1 / 60.0f);
  float tallest = 0;
  for (const Fighter& f : fighters) tallest = std::max(tallest, FigureBounds(*f.body, *camera).height / kPixelsPerUnit);
  EXPECT_GT(tallest, 0);
  const float scale = kFigureHeight / tallest;
  for (const Fighter& f : fighters) {
    // The skeleton's root bone is where its feet stand.
    const float feet = f.body->skeletonData()->FindBone("root")->y * scale;
    f.body->transform().SetPosition({ColumnX(f.tier), FeetY(f.row) - feet, 0});
    f.body->transform().SetLocalScale({scale, scale, scale});
  }
  for (int i = 0; i < 30; ++i) Runtime::Current().Step(1 / 60.0f);  // half a second into the idle

  surface.Draw(DrawListBuilder::Build());
  const auto png = ArtifactsDir() / "fighter_gallery.png";
  EXPECT_TRUE(surface.SavePng(png));
  EXPECT_TRUE(std::filesystem::exists(png));
  return fighters;
}

TEST_F(FighterGallery, EveryFighterStandsInItsPlaceInItsIdlePose) {
  SdlOffscreen surface(kWidth, kHeight);
  ASSERT_TRUE(surface.ok());
  const std::vector<Fighter> fighters = ShowGallery(surface);
  for (const Fighter& f : fighters) {
    SCOPED_TRACE(f.name);
    const Rect b = FigureBounds(*f.body, *camera);
    // Inside its own column and row, so no figure covers another.
    EXPECT_GE(b.x, f.tier * kCell);
    EXPECT_LE(b.x + b.width, (f.tier + 1) * kCell);
    EXPECT_GE(b.y, f.row * kRowHeight);
    EXPECT_LE(b.y + b.height, (f.row + 1) * kRowHeight);
    // The body is painted where the torso bone is.
    const auto torso = f.body->BoneWorldPosition("torso");
    ASSERT_TRUE(torso);
    const Vector3 s = camera->WorldToScreenPoint(*torso + Vector3{0, 0.3f * f.body->transform().localScale().x, 0});
    EXPECT_GT(Painted(surface, static_cast<int>(s.x), kHeight - static_cast<int>(s.y), 4), 40);
    // The gap at the top corner of its column stays background.
    EXPECT_EQ(Painted(surface, f.tier * kCell + 6, f.row * kRowHeight + 6, 3), 0);
  }
}

// The figure's silhouette: which pixels of its column, above the label, it
// paints, sampled on a grid laid over the figure's own bounds, so that two
// figures compare by shape whatever their size.
constexpr int kGridWidth = 40, kGridHeight = 60;

std::vector<bool> Silhouette(const SdlOffscreen& surface, const Fighter& f, float feetY) {
  const int x0 = f.tier * kCell, x1 = (f.tier + 1) * kCell;
  const int y0 = f.row * kRowHeight, y1 = kHeight / 2 - static_cast<int>(feetY * kPixelsPerUnit) + 4;
  int left = x1, right = x0, top = y1, bottom = y0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (IsBackground(surface.PixelAt(x, y))) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  std::vector<bool> grid;
  if (left > right) return grid;
  for (int gy = 0; gy < kGridHeight; ++gy) {
    for (int gx = 0; gx < kGridWidth; ++gx) {
      const int x = left + (right - left) * (2 * gx + 1) / (2 * kGridWidth);
      const int y = top + (bottom - top) * (2 * gy + 1) / (2 * kGridHeight);
      grid.push_back(!IsBackground(surface.PixelAt(x, y)));
    }
  }
  return grid;
}

// The share of the two silhouettes' pixels that only one of them paints.
float ShapeDifference(const std::vector<bool>& a, const std::vector<bool>& b) {
  int either = 0, one = 0;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    either += a[i] || b[i];
    one += a[i] != b[i];
  }
  return either ? static_cast<float>(one) / either : 0;
}

// Colour alone does not tell tiers apart at a glance: neighbouring tiers of a
// type differ in outline by at least this share of their pixels (a tier
// drawn as the one below it, only bigger, differs by 0.03 to 0.07), and the
// melee and ranged fighters of a tier by more.
constexpr float kMinTierDifference = 0.12f;
constexpr float kMinTypeDifference = 0.25f;

TEST_F(FighterGallery, NeighbouringTiersAndTheTwoTypesDifferInShape) {
  SdlOffscreen surface(kWidth, kHeight);
  ASSERT_TRUE(surface.ok());
  const std::vector<Fighter> fighters = ShowGallery(surface);
  ASSERT_EQ(fighters.size(), 2u * kTiers);
  auto at = [&](int row, int tier) { return Silhouette(surface, fighters[row * kTiers + tier], FeetY(row)); };
  for (int tier = 0; tier < kTiers; ++tier) {
    for (int row = 0; row < 2; ++row) {
      if (tier + 1 < kTiers) {
        EXPECT_GE(ShapeDifference(at(row, tier), at(row, tier + 1)), kMinTierDifference)
            << fighters[row * kTiers + tier].name << " and the tier above look alike";
      }
    }
    EXPECT_GE(ShapeDifference(at(0, tier), at(1, tier)), kMinTypeDifference)
        << "the melee and ranged fighters of tier " << tier << " look alike";
  }
}

}  // namespace
