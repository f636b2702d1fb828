/*
 * Picks skeleton data at random on Awake, sets the graphic up with it and starts the looping run
 * animation through the wrapper.
 */
#include "screens/views/RandomAnime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

void RandomAnime::Awake() {
  SkeletonUIBase* wrapper = skeletonUI.get();
  engine::SkeletonGraphic* graphic = wrapper ? wrapper->AnimSke() : nullptr;
  if (!graphic || lstSkeletonData.empty()) {
    engine::Log::Warning("RandomAnime on '" + gameObject().name() + "' has no skeleton graphic or no skeletons to pick from");
    return;
  }
  // The pick is used as an index, so the upper bound is exclusive: three skeletons give 0, 1 or 2.
  const int pick = engine::Random::Range(0, static_cast<int>(lstSkeletonData.size()));
  graphic->SetSkeletonData(lstSkeletonData[static_cast<std::size_t>(pick)]);
  graphic->Initialize();
  wrapper->SetAnim(0, animRun, true);
}
