#pragma once
// The start shared by the clips that move a vector property: from `start`,
// or, on the first play after creation or Reset with useCurrent set, from
// the target's current value.
#include "framework/timeline/TimelineData.h"

namespace KIT::Timeline::detail {

template <class T, class Read>
void StartVector(VectorData& data, T* target, bool reverse, Read read) {
  data.Start();
  if (data.useCurrent && !data.HasOverrideStart && target) data.OverrideStartPosition(read(*target));
  data.UpdateFunc(reverse);
}

}  // namespace KIT::Timeline::detail
