/*
 * Passes the player's calls on to the clip's behaviour, turning clock time into progress.
 */
#include "framework/timeline/ClipData.h"

#include <algorithm>

namespace KIT::Timeline {

void ClipData::Startup(bool reverse) {
  if (behaviour) behaviour->Start(instance.get(), reverse);
}

void ClipData::Update(float previousTime, float currentTime) {
  if (!behaviour) return;
  // For a window of 1 to 2, the step 0.5 to 0.9 is skipped, while 0.5 to 3 gives progress 1. Equal
  // times pass both tests, so a step of no length executes even outside the window.
  if (previousTime < currentTime && (end < previousTime || start > currentTime)) return;
  if (previousTime > currentTime && (end < currentTime || start > previousTime)) return;
  float progress;
  if (end > start) {
    progress = (std::clamp(currentTime, start, end) - start) / (end - start);
  } else {
    progress = currentTime >= start ? 1.0f : 0.0f;
  }
  behaviour->Execute(instance.get(), progress);
}

void ClipData::Shutdown() {
  if (behaviour) behaviour->Stop(instance.get());
}

void ClipData::Reset() {
  if (behaviour) behaviour->Reset();
}

}  // namespace KIT::Timeline
