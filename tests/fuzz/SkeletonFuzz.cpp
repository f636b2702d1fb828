// Skeleton files: any text is refused with a message or gives a skeleton
// that poses, animates and draws without fault.
#include <memory>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "engine/core/Log.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Log::SetEnabled(false);
  std::string error;
  std::shared_ptr<const engine::SkeletonData> skeletonData =
      engine::ParseSkeletonJson(fuzz::Text(data, size), "Skeletons/fuzz.json", error);
  if (!skeletonData) {
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message opens with the name passed to the parser.
    FUZZ_EXPECT(error.rfind("Skeletons/fuzz.json: ", 0) == 0);
    return 0;
  }
  engine::Skeleton skeleton(skeletonData);
  skeleton.SetToSetupPose();
  // The state and the skeleton share the one parsed data and are kept across all animations, so
  // each animation starts from the pose the previous one left.
  engine::AnimationState state(skeletonData);
  std::vector<engine::SkeletonDrawItem> items;
  for (const auto& animation : skeletonData->animations) {
    state.SetAnimation(0, animation.name, true);
    // A zero step applies the animation before any time is added; the later steps bring the total
    // to 3.516 seconds, with looping on.
    for (float step : {0.0f, 0.016f, 0.5f, 3.0f}) {
      state.Update(step);
      state.Apply(skeleton);
      items.clear();
      skeleton.CollectDrawItems(engine::Affine(), items);
    }
  }
  return 0;
}
