#pragma once
// An authored timeline: its tracks, in the order they are evaluated. It lasts
// until the latest end of its clips.
#include <memory>
#include <vector>

#include "engine/timeline/TrackAsset.h"

namespace engine {

class TimelineAsset {
 public:
  // Makes a track of type T in place and hands it back to receive clips.
  template <class T, class... Args>
  T& CreateTrack(Args&&... args) {
    auto track = std::make_shared<T>(std::forward<Args>(args)...);
    T& raw = *track;
    tracks_.push_back(std::move(track));
    return raw;
  }

  const std::vector<std::shared_ptr<TrackAsset>>& tracks() const { return tracks_; }
  double duration() const;

 private:
  std::vector<std::shared_ptr<TrackAsset>> tracks_;
};

}  // namespace engine
