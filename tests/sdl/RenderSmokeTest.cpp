// Draws a small scene through the offscreen surface, writes it to a PNG and
// checks the pixels where each element must show.
#include <gtest/gtest.h>

#include <array>

#include <cstdlib>
#include <filesystem>

#include "Artifacts.h"
#include "RuntimeFixture.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

using testing_support::ArtifactsDir;

constexpr Color kBackground{0.1f, 0.1f, 0.2f};
constexpr Color kPlayerCell{0.2f, 0.8f, 0.3f};
constexpr Color kEnemyCell{0.8f, 0.3f, 0.3f};
constexpr Color kFighter{0.3f, 0.5f, 1.0f};
constexpr Color kButton{1.0f, 0.6f, 0.1f};
constexpr Color kBarBack{0.15f, 0.15f, 0.15f};
constexpr Color kBarFill{0.9f, 0.9f, 0.2f};
// The cell sprite's inner square is #e6e6e6 under the tint.
constexpr float kCellInner = 230 / 255.0f;

Color Scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

class RenderSmoke : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    auto* camObject = GameObject::Create("Main Camera");
    camObject->transform().SetPosition({0, 0, -10});
    camera = camObject->AddComponent<Camera>();
    camera->SetOrthographicSize(6.5f);
    camera->SetBackgroundColor(kBackground);
    BuildBoard();
    BuildInterface();
  }

  void BuildBoard() {
    auto cell = Resources::Load<Sprite>("Sprites/Demo/cell");
    auto fighter = Resources::Load<Sprite>("Sprites/Demo/fighter");
    ASSERT_TRUE(cell && fighter);
    for (int row = 0; row < 4; ++row) {
      for (int col = 0; col < 3; ++col) {
        auto* g = GameObject::Create("cell");
        g->transform().SetPosition({(col - 1) * 1.5f, (row - 1.5f) * 1.5f, 0});
        g->transform().SetLocalScale({1.4f, 1.4f, 1});
        auto* r = g->AddComponent<SpriteRenderer>();
        r->SetSprite(cell);
        r->SetColor(row < 2 ? kPlayerCell : kEnemyCell);
      }
    }
    auto* f = GameObject::Create("fighter");
    f->transform().SetPosition({1.5f, -2.25f, 0});  // on the right player cell of the lowest row
    auto* fr = f->AddComponent<SpriteRenderer>();
    fr->SetSprite(fighter);
    fr->SetColor(kFighter);
    fr->SetSortingLayerName("Character");
  }

  static RectTransform* Box(GameObject* parent, const char* name, Vector2 anchor, Vector2 pos, Vector2 size) {
    auto* rt = RectTransform::Of(*GameObject::Create(name, parent));
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
  }

  void BuildInterface() {
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>();
    // A button at the bottom centre, 500 x 160, with a label on its right half.
    auto* button = Box(canvasObject, "Button", {0.5f, 0}, {0, 200}, {500, 160});
    auto* image = button->gameObject().AddComponent<Image>();
    image->SetSprite(Resources::Load<Sprite>("Sprites/Demo/button"));
    image->SetColor(kButton);
    button->gameObject().AddComponent<Button>();
    auto* labelRect = Box(&button->gameObject(), "Label", {0.5f, 0.5f}, {100, 0}, {300, 160});
    label = labelRect->gameObject().AddComponent<Text>();
    label->SetText("OK");
    label->SetFontSize(100);
    label->SetFontStyle(FontStyle::Bold);
    label->SetColor(Color::white());
    label->SetAlignment(TextAnchor::MiddleCenter);
    // A bar across the top, half filled from the left.
    auto* back = Box(canvasObject, "BarBack", {0.5f, 1}, {0, -200}, {800, 60});
    back->gameObject().AddComponent<Image>()->SetColor(kBarBack);
    auto* fillRect = Box(&back->gameObject(), "BarFill", {0.5f, 0.5f}, {0, 0}, {800, 60});
    auto* fill = fillRect->gameObject().AddComponent<Image>();
    fill->SetSprite(Resources::Load<Sprite>("Sprites/Demo/bar"));
    fill->SetColor(kBarFill);
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.5f);
  }

  // The raster pixel where a world point shows.
  static void WorldPixel(const Camera& cam, Vector2 world, int& x, int& y) {
    const Vector3 s = cam.WorldToScreenPoint({world.x, world.y, 0});
    x = static_cast<int>(s.x);
    y = 1920 - static_cast<int>(s.y);
  }

  void ExpectColor(const SdlOffscreen& frame, int x, int y, Color want, const char* what) {
    const Color got = frame.PixelAt(x, y);
    const float tolerance = 0.03f;
    EXPECT_NEAR(got.r, want.r, tolerance) << what << " at " << x << "," << y;
    EXPECT_NEAR(got.g, want.g, tolerance) << what << " at " << x << "," << y;
    EXPECT_NEAR(got.b, want.b, tolerance) << what << " at " << x << "," << y;
  }

  Camera* camera = nullptr;
  Text* label = nullptr;
};

TEST_F(RenderSmoke, EveryElementShowsWhereItShould) {
  SdlOffscreen frame(1080, 1920);
  ASSERT_TRUE(frame.ok());
  frame.Draw(DrawListBuilder::Build());
  const auto png = ArtifactsDir() / "render_smoke.png";
  ASSERT_TRUE(frame.SavePng(png));
  EXPECT_TRUE(std::filesystem::is_regular_file(png));

  int x = 0, y = 0;
  ExpectColor(frame, 5, 5, kBackground, "background");
  ExpectColor(frame, 1075, 960, kBackground, "background right of the board");
  WorldPixel(*camera, {-1.5f, -2.25f}, x, y);
  ExpectColor(frame, x, y, Scaled(kPlayerCell, kCellInner), "player cell");
  WorldPixel(*camera, {0, 2.25f}, x, y);
  ExpectColor(frame, x, y, Scaled(kEnemyCell, kCellInner), "enemy cell");
  // Between two cells the background shows through.
  WorldPixel(*camera, {-0.75f, 0}, x, y);
  ExpectColor(frame, x, y, kBackground, "gap between cells");
  // The fighter covers its cell (white face under the tint).
  WorldPixel(*camera, {1.5f, -2.25f}, x, y);
  ExpectColor(frame, x, y, kFighter, "fighter over its cell");

  // Button: bottom centre, 500 x 160, 200 up from the bottom edge.
  ExpectColor(frame, 540 - 180, 1920 - 200, kButton, "button");
  // Its label is drawn over it: some pixels of the label's box are white.
  int white = 0;
  for (int py = 1920 - 260; py < 1920 - 140; ++py) {
    for (int px = 540 + 20; px < 540 + 180; ++px) {
      const Color c = frame.PixelAt(px, py);
      if (c.r > 0.95f && c.g > 0.95f && c.b > 0.95f) ++white;
    }
  }
  EXPECT_GT(white, 2000) << "label pixels";

  // Bar: 800 wide, centred, 200 below the top edge; the left half filled.
  ExpectColor(frame, 540 - 200, 200, kBarFill, "filled half of the bar");
  ExpectColor(frame, 540 + 200, 200, kBarBack, "empty half of the bar");
  ExpectColor(frame, 540 - 390, 200, kBarFill, "left end of the bar");
}

TEST_F(RenderSmoke, TextIsDrawnInsideItsMeasuredWidth) {
  SdlOffscreen frame(1080, 1920);
  ASSERT_TRUE(frame.ok());
  frame.Draw(DrawListBuilder::Build());
  // The label is centred at x = 640; its glyphs lie within its preferred
  // width, give or take the glyphs' side bearings.
  const float half = label->preferredWidth() / 2;
  int left = 1080, right = 0;
  for (int py = 1920 - 280; py < 1920 - 120; ++py) {
    for (int px = 440; px < 840; ++px) {
      const Color c = frame.PixelAt(px, py);
      if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) left = std::min(left, px), right = std::max(right, px);
    }
  }
  EXPECT_NEAR(left, 640 - half, 12);
  EXPECT_NEAR(right, 640 + half, 12);
}

// An outline rings the glyphs evenly: its colour reaches the outline's width
// past the glyphs on each side, and the glyphs stay where they were.
TEST_F(RenderSmoke, AnOutlineRingsTheGlyphsEvenly) {
  constexpr Color kRing{0.9f, 0.1f, 0.1f, 1};
  constexpr int kWidth = 8;
  auto extent = [](const SdlOffscreen& frame, auto match) {
    std::array<int, 4> e{1080, 1920, 0, 0};  // left, top, right, bottom
    for (int py = 1920 - 300; py < 1920 - 100; ++py) {
      for (int px = 420; px < 860; ++px) {
        if (!match(frame.PixelAt(px, py))) continue;
        e = {std::min(e[0], px), std::min(e[1], py), std::max(e[2], px), std::max(e[3], py)};
      }
    }
    return e;
  };
  auto white = [](Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; };
  auto ring = [&](Color c) { return std::abs(c.r - kRing.r) + std::abs(c.g - kRing.g) + std::abs(c.b - kRing.b) < 0.1f; };

  SdlOffscreen plain(1080, 1920);
  ASSERT_TRUE(plain.ok());
  plain.Draw(DrawListBuilder::Build());
  label->SetOutline(kRing, kWidth);  // canvas units: pixels on this screen
  SdlOffscreen outlined(1080, 1920);
  ASSERT_TRUE(outlined.ok());
  outlined.Draw(DrawListBuilder::Build());
  ASSERT_TRUE(outlined.SavePng(ArtifactsDir() / "render_outlined_text.png"));

  const auto glyphs = extent(plain, white), shown = extent(outlined, white), ringed = extent(outlined, ring);
  for (int side = 0; side < 4; ++side) EXPECT_NEAR(shown[side], glyphs[side], 2) << "the glyphs moved, side " << side;
  EXPECT_NEAR(ringed[0], glyphs[0] - kWidth, 2);
  EXPECT_NEAR(ringed[1], glyphs[1] - kWidth, 2);
  EXPECT_NEAR(ringed[2], glyphs[2] + kWidth, 2);
  EXPECT_NEAR(ringed[3], glyphs[3] + kWidth, 2);
}

}  // namespace
