/*
 * Registers the merge and spawn effects as templates, each with its own pool. BuildMainHud calls
 * this before it looks both templates up by path for the HUD controller.
 */
#include "content/hud/HudEffects.h"

#include <string>

#include "content/BattleSprites.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/core/KitPool.h"
#include "screens/views/SkeletonBase.h"

namespace Content {
namespace {

void Register(const char* path, const std::string& name, const std::string& skeleton) {
  // The builder captures its own copy of the skeleton path, since the string passed in is a
  // temporary that ends with the registration call.
  engine::Templates::Register(path, engine::Template{name, true, [skeleton](engine::GameObject& root) {
                                                      auto* body = root.AddComponent<engine::SkeletonAnimation>();
                                                      body->SetSkeletonDataPath(skeleton);
                                                      body->SetSortingLayerName(BattleSprites::LAYER);
                                                      body->SetSortingOrder(EFFECT_ORDER);
                                                      root.AddComponent<SkeletonBase>()->animmation = body;
                                                    }});
  // The pool is keyed by the template found under the path, so the template has to be registered
  // first.
  KIT::KitPool::RegisterPool(engine::Templates::Find(path), 0);
}

}  // namespace

void RegisterHudEffects() {
  Register(MERGE_EFFECT_TEMPLATE, "MergeEffect", "Skeletons/Effects/Merge");
  Register(SPAWN_EFFECT_TEMPLATE, "SpawnEffect", "Skeletons/Effects/Spawn");
}

}  // namespace Content
