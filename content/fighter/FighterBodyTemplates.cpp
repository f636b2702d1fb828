/*
 * Registers one template for each fighter kind and tier, keyed by the path its skeleton data is
 * read from.
 */
#include "content/fighter/FighterBodyTemplates.h"

#include <cstdio>
#include <string>

#include "content/BattleSprites.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Content {

namespace {
// Tiers run from 0, so 11 gives "00" to "10"; the preload list of the entry scene counts the same
// range.
constexpr int TIERS = 11;

void RegisterBody(const std::string& kind, int tier) {
  char name[32];
  std::snprintf(name, sizeof name, "%s_%02d", kind.c_str(), tier);
  const std::string path = std::string("Skeletons/Fighters/") + name;
  // The path is captured by value because the builder can run long after this function has
  // returned.
  engine::Templates::Register(path, engine::Template{name, true, [path](engine::GameObject& root) {
                                                       auto* body = root.AddComponent<engine::SkeletonAnimation>();
                                                       body->SetSkeletonDataPath(path);
                                                       body->SetSortingLayerName(BattleSprites::LAYER);
                                                     }});
}
}  // namespace

void RegisterFighterBodyTemplates() {
  for (int tier = 0; tier < TIERS; ++tier) {
    RegisterBody("Melee", tier);
    RegisterBody("Range", tier);
  }
}

}  // namespace Content
