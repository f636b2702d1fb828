/*
 * Both entry points build the same one-fighter scene through Stage, then read it back in different
 * ways. Measure turns the pixel boxes of the draw commands into world units and adds two bone
 * positions, while Render draws the scene over black and over white so that Picture can recover
 * its coverage. The runtime and the screen size are global, so a Scene's pointers serve only until
 * the next Runtime::Reset, and two scenes cannot be used side by side.
 */
#include "FighterStage.h"

#include <algorithm>

#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Screen.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace avatars {
namespace {

using engine::Vector2;
using engine::Vector3;

struct Scene {
  engine::Camera* camera = nullptr;
  engine::SkeletonAnimation* body = nullptr;
};

// A fresh run with a camera showing `worldSize` units around `centre` on a
// square screen, and the fighter at the origin, posed at the start of Idle.
std::optional<Scene> Stage(const std::string& name, Vector2 centre, float worldSize, int pixels) {
  engine::Runtime::Reset();
  engine::Screen::SetResolution(pixels, pixels);
  Scene scene;
  auto* cam = engine::GameObject::Create("Camera");
  cam->transform().SetPosition({centre.x, centre.y, -10});
  scene.camera = cam->AddComponent<engine::Camera>();
  scene.camera->SetOrthographicSize(worldSize / 2);
  scene.body = engine::GameObject::Create(name)->AddComponent<engine::SkeletonAnimation>();
  if (!scene.body->SetSkeletonDataPath("Skeletons/Fighters/" + name)) return std::nullopt;
  scene.body->AnimationState().SetAnimation(1, "Idle", true);
  // Zero time keeps the pose at the start of Idle. The effect slots are cleared after this step,
  // so nothing it attaches to them stays.
  engine::Runtime::Current().Step(0);
  // Effects (slots named "eff_...": the aura, slashes, releases) are no part
  // of the figure.
  auto& skeleton = scene.body->Skeleton();
  for (int i = 0; i < static_cast<int>(skeleton.Slots().size()); ++i) {
    if (skeleton.Slots()[i].Data().name.rfind("eff_", 0) == 0) skeleton.SetAttachment(i, "");
  }
  return scene;
}

}  // namespace

std::optional<FighterPose> FighterStage::Measure(const std::string& name) {
  constexpr int kPixels = 1000;
  constexpr float kWorld = 10;  // 100 pixels a unit
  auto scene = Stage(name, {0, 0}, kWorld, kPixels);
  if (!scene) return std::nullopt;
  engine::DrawList list;
  list.width = list.height = kPixels;
  scene->body->AppendDraws(scene->camera, list);
  if (list.commands.empty()) return std::nullopt;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& cmd : list.commands) {
    const engine::Rect b = cmd.Bounds();
    x0 = std::min(x0, b.x), y0 = std::min(y0, b.y);
    x1 = std::max(x1, b.x + b.width), y1 = std::max(y1, b.y + b.height);
  }
  const float perUnit = kPixels / kWorld;
  FighterPose pose;
  pose.name = name;
  // Pixel y grows downwards, so the bottom comes from y1. With x 400 to 600 and y 200 to 700 this
  // gives left -1, bottom -2, width 2, height 5.
  pose.bounds = {(x0 - kPixels / 2.0f) / perUnit, (kPixels / 2.0f - y1) / perUnit, (x1 - x0) / perUnit,
                 (y1 - y0) / perUnit};
  const auto& b = pose.bounds;
  const auto hip = scene->body->BoneWorldPosition("hip");
  const auto head = scene->body->BoneWorldPosition("head");
  // b.y is the bottom edge, so the fractions count upwards from the feet.
  pose.hip = hip ? Vector2{hip->x, hip->y} : Vector2{b.x + b.width * 0.5f, b.y + b.height * 0.25f};
  pose.head = head ? Vector2{head->x, head->y} : Vector2{b.x + b.width * 0.5f, b.y + b.height * 0.7f};
  engine::Runtime::Reset();
  return pose;
}

Picture FighterStage::Render(const std::string& name, Vector2 centre, float worldSize, int pixels) {
  auto scene = Stage(name, centre, worldSize, pixels);
  // A failed load gives a fully transparent picture of the requested size, not an error.
  if (!scene) return Picture(pixels, pixels);
  engine::SdlOffscreen overBlack(pixels, pixels), overWhite(pixels, pixels);
  // Only the background may differ between the two draws: a Step between them would move the
  // figure and spoil the recovered coverage.
  scene->camera->SetBackgroundColor(engine::Color::black());
  overBlack.Draw(engine::DrawListBuilder::Build());
  scene->camera->SetBackgroundColor(engine::Color::white());
  overWhite.Draw(engine::DrawListBuilder::Build());
  engine::Runtime::Reset();
  return Picture::FromBlackAndWhite(overBlack, overWhite);
}

}  // namespace avatars
