/*
 * Puts a randomly drawn character on a skeleton graphic and starts its run loop. The template is
 * loaded before the graphic is touched, which is why a failed load leaves the previous character
 * in place.
 */
#include "services/facade/RunningCharacter.h"

#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/core/KitResource.h"

namespace Game::Scripts {
namespace {
constexpr const char* kRunAnimation = "Run";
constexpr int kRunTrack = 1;
}  // namespace

bool ShowRandomRunningCharacter(engine::SkeletonGraphic* graphic, const std::vector<PreloadData>& characters) {
  if (characters.empty()) return false;
  // The empty list has returned already, so the range holds at least one valid index.
  const int pick = engine::Random::Range(0, static_cast<int>(characters.size()));
  std::shared_ptr<const engine::SkeletonData> data;
  try {
    data = KIT::KitResource::LoadInstance<engine::SkeletonAnimation>(characters[pick].path)->skeletonData();
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
    return false;
  }
  if (!graphic) return false;
  graphic->SetSkeletonData(data);
  graphic->Initialize();
  // The animation is set after Initialize, so that it plays on the skeleton just handed over.
  graphic->AnimationState().SetAnimation(kRunTrack, kRunAnimation, true);
  return true;
}

}  // namespace Game::Scripts
