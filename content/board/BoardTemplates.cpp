/*
 * Registers the templates of the battle backgrounds and the secret box under their resource paths.
 * The last segment of a path becomes the template's name, and for a background it also picks the
 * sprite, so the prefab and sprite names must match.
 */
#include "content/board/BoardTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Content {
namespace {

constexpr const char* kSpriteFolder = "Sprites/Backgrounds/";
constexpr const char* kSecretBoxSkeleton = "Skeletons/SecretBox";
constexpr const char* kBoardLayer = "Character";

// A path without a slash comes back whole: find_last_of then gives npos, and adding 1 wraps it to
// 0.
std::string LastSegment(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

void RegisterBackground(const std::string& path) {
  const std::string name = LastSegment(path);
  // The name is captured by value because the build function outlives this call.
  // "Prefabs/Backgrounds/Background_3" thus loads "Sprites/Backgrounds/Background_3".
  engine::Templates::Register(path, engine::Template{name, true, [name](engine::GameObject& root) {
                                                      const std::string sprite = kSpriteFolder + name;
                                                      auto* renderer = root.AddComponent<engine::SpriteRenderer>();
                                                      renderer->SetSprite(engine::Resources::Load<engine::Sprite>(sprite));
                                                      // A missing sprite is just logged; the object keeps
                                                      // its renderer and sorting order.
                                                      if (!renderer->sprite()) engine::Log::Error("background sprite missing: " + sprite);
                                                      renderer->SetSortingOrder(BACKGROUND_ORDER);
                                                    }});
}

void BuildSecretBox(engine::GameObject& root) {
  auto* box = root.AddComponent<engine::SkeletonAnimation>();
  box->SetSkeletonDataPath(kSecretBoxSkeleton);
  box->SetSortingLayerName(kBoardLayer);
  box->SetSortingOrder(SECRET_BOX_ORDER);
}

}  // namespace

void RegisterBoardTemplates() {
  for (const char* path : BACKGROUND_TEMPLATES) RegisterBackground(path);
  engine::Templates::Register(SECRET_BOX_TEMPLATE, engine::Template{LastSegment(SECRET_BOX_TEMPLATE), true, BuildSecretBox});
}

}  // namespace Content
