/*
 * Finds a timeline's length by scanning the clips of all tracks, giving 0 without clips.
 */
#include "engine/timeline/TimelineAsset.h"

#include <algorithm>

namespace engine {

double TimelineAsset::duration() const {
  double longest = 0;
  for (auto& track : tracks_) {
    for (auto& clip : track->clips()) longest = std::max(longest, clip.end);
  }
  return longest;
}

}  // namespace engine
