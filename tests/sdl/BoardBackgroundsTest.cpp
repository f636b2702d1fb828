// Draws each battle background through the offscreen surface as the main
// camera sees it (orthographic size 6.5 on a 1080 x 1920 portrait screen)
// and writes board_background_<n>.png. Checks that the picture fills the
// screen, that the 5 x 6 board shows at the grid's cells as a checkerboard,
// and that the six bands look different.
#include <gtest/gtest.h>

#include <cmath>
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
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr Color kClear{1, 0, 1, 1};  // a colour no background uses
// The board grid of the game: 5 columns of 1.04 and 6 rows of 1.08 world
// units, centred on the origin.
constexpr float kCellW = 1.04f, kCellH = 1.08f;

using testing_support::ArtifactsDir;

float Difference(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class BoardBackgrounds : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Screen::SetResolution(kWidth, kHeight);
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform().SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(6.5f);
    camera->SetBackgroundColor(kClear);
  }

  Color PixelAtWorld(const SdlOffscreen& surface, Vector3 world) const {
    const Vector3 s = camera->WorldToScreenPoint(world);
    return surface.PixelAt(static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y));
  }

  Camera* camera = nullptr;
};

TEST_F(BoardBackgrounds, EachBandDrawsItsBattlefieldWithTheBoardOnTheGrid) {
  std::vector<Color> corners;
  for (int band = 1; band <= 6; ++band) {
    SCOPED_TRACE(band);
    const std::string path = "Sprites/Backgrounds/Background_" + std::to_string(band);
    auto* object = GameObject::Create("Background");
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(Resources::Load<Sprite>(path));
    ASSERT_TRUE(renderer->sprite()) << path;

    SdlOffscreen surface(kWidth, kHeight);
    ASSERT_TRUE(surface.ok());
    surface.Draw(DrawListBuilder::Build());
    ASSERT_TRUE(surface.SavePng(ArtifactsDir() / ("board_background_" + std::to_string(band) + ".png")));

    for (auto [x, y] : {std::pair{2, 2}, {kWidth - 3, 2}, {2, kHeight - 3}, {kWidth - 3, kHeight - 3}}) {
      EXPECT_GT(Difference(surface.PixelAt(x, y), kClear), 0.1f) << "the corner " << x << "," << y << " is bare";
    }
    corners.push_back(surface.PixelAt(40, 40));

    // Neighbouring cells take turns in tone; the frame around the board
    // stands apart from the cells next to it.
    auto centre = [](int col, int row) {
      return Vector3((col - 2) * kCellW, (row - 2.5f) * kCellH, 0);
    };
    for (int row = 0; row < 6; ++row) {
      for (int col = 0; col + 1 < 5; ++col) {
        EXPECT_GT(Difference(PixelAtWorld(surface, centre(col, row)), PixelAtWorld(surface, centre(col + 1, row))),
                  0.02f)
            << "cells (" << col << "," << row << ") and (" << col + 1 << "," << row << ")";
      }
    }
    const Color frame = PixelAtWorld(surface, {-2.6f - 0.05f, 0.54f, 0});
    EXPECT_GT(Difference(frame, PixelAtWorld(surface, centre(0, 3))), 0.1f) << "the board's left edge";
    GameObject::Destroy(object);
    Runtime::Current().Step(1 / 60.0f);
  }
  for (std::size_t a = 0; a < corners.size(); ++a) {
    for (std::size_t b = a + 1; b < corners.size(); ++b) {
      EXPECT_GT(Difference(corners[a], corners[b]), 0.1f) << "bands " << a + 1 << " and " << b + 1 << " look alike";
    }
  }
}

}  // namespace
