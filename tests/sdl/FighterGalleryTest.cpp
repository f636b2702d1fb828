// Draws every fighter of the game in its idle pose through the offscreen
// surface and writes the picture to fighter_gallery.png: melee fighters on
// the top row, ranged ones on the bottom row, tier 0 to 10 from left to
// right, each labelled under its feet. Checks that each figure shows where
// it stands and that the gaps between them stay background.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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

std::filesystem::path ArtifactsDir() {
  const char* env = std::getenv("MF_ARTIFACTS_DIR");
  return env && *env ? std::filesystem::path(env) : std::filesystem::current_path() / "artifacts";
}

constexpr int kTiers = 11;
constexpr int kCell = 200;             // pixels: the width of a column
constexpr int kRowHeight = 360;        // pixels: a figure and its label
constexpr int kWidth = kTiers * kCell, kHeight = 2 * kRowHeight;
constexpr float kPixelsPerUnit = 100;  // the camera's
constexpr float kFigureHeight = 2.8f;  // world units of a row given to its figures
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

TEST_F(FighterGallery, EveryFighterStandsInItsPlaceInItsIdlePose) {
  std::vector<Fighter> fighters;
  for (int row = 0; row < 2; ++row) {
    for (int tier = 0; tier < kTiers; ++tier) {
      char name[32];
      std::snprintf(name, sizeof name, "%s_%02d", row == 0 ? "Melee" : "Range", tier);
      Fighter f{name, row, tier};
      auto* object = GameObject::Create(f.name);
      f.body = object->AddComponent<SkeletonAnimation>();
      ASSERT_TRUE(f.body->SetSkeletonDataPath("Skeletons/Fighters/" + f.name));
      f.body->SetSortingLayerName("Character");
      ASSERT_TRUE(f.body->AnimationState().SetAnimation(1, "Idle", true)) << f.name;
      AddLabel((row == 0 ? "Melee " : "Ranged ") + std::to_string(tier), row, tier);
      fighters.push_back(f);
    }
  }
  // The tallest idle figure fills the room of a row; all share its scale.
  Runtime::Current().Step(1 / 60.0f);
  float tallest = 0;
  for (const Fighter& f : fighters) tallest = std::max(tallest, FigureBounds(*f.body, *camera).height / kPixelsPerUnit);
  ASSERT_GT(tallest, 0);
  const float scale = kFigureHeight / tallest;
  for (const Fighter& f : fighters) {
    f.body->transform().SetPosition({ColumnX(f.tier), FeetY(f.row), 0});
    f.body->transform().SetLocalScale({scale, scale, scale});
  }
  for (int i = 0; i < 30; ++i) Runtime::Current().Step(1 / 60.0f);  // half a second into the idle

  SdlOffscreen surface(kWidth, kHeight);
  ASSERT_TRUE(surface.ok());
  surface.Draw(DrawListBuilder::Build());
  const auto png = ArtifactsDir() / "fighter_gallery.png";
  ASSERT_TRUE(surface.SavePng(png));
  EXPECT_TRUE(std::filesystem::exists(png));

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
    const Vector3 s = camera->WorldToScreenPoint(*torso + Vector3{0, 0.3f * scale, 0});
    EXPECT_GT(Painted(surface, static_cast<int>(s.x), kHeight - static_cast<int>(s.y), 4), 40);
    // The gap at the top corner of its column stays background.
    EXPECT_EQ(Painted(surface, f.tier * kCell + 6, f.row * kRowHeight + 6, 3), 0);
  }
}

}  // namespace
