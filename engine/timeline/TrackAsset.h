#pragma once
// A row of clips bound to one object (an interface element, a transform),
// each clip with its own window of time on the director's clock. A track
// type says which clip assets it takes; a refused clip is logged and left
// out.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class PlayableAsset;

struct TimelineClip {
  double start = 0;
  double end = 0;
  std::shared_ptr<const PlayableAsset> asset;

  double duration() const { return end - start; }
};

class TrackAsset {
 public:
  explicit TrackAsset(std::string name = "Track") : name_(std::move(name)) {}
  virtual ~TrackAsset() = default;

  const std::string& name() const { return name_; }
  const std::vector<TimelineClip>& clips() const { return clips_; }

  // The clip, or null when this track does not take the asset.
  const TimelineClip* AddClip(std::shared_ptr<const PlayableAsset> asset, double start, double end);

  virtual bool AcceptsClip(const PlayableAsset& asset) const { return true; }

 private:
  std::string name_;
  std::vector<TimelineClip> clips_;
};

}  // namespace engine
