/*
 * Stores a clip only if it has an asset that the track type accepts through AcceptsClip.
 */
#include "engine/timeline/TrackAsset.h"

#include "engine/core/Log.h"
#include "engine/timeline/PlayableAsset.h"

namespace engine {

const TimelineClip* TrackAsset::AddClip(std::shared_ptr<const PlayableAsset> asset, double start, double end) {
  if (!asset) {
    Log::Warning("Track '" + name_ + "': a clip without an asset is left out");
    return nullptr;
  }
  if (!AcceptsClip(*asset)) {
    Log::Warning("Track '" + name_ + "' does not take this kind of clip; it is left out");
    return nullptr;
  }
  clips_.push_back(TimelineClip{start, end, std::move(asset)});
  // Points into the vector, so a later AddClip may reallocate and invalidate it.
  return &clips_.back();
}

}  // namespace engine
