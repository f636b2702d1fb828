/*
 * Decides which clip assets each track takes by testing the asset's runtime type against a fixed
 * list, so a new clip type is refused until it is listed here.
 */
#include "framework/timeline/TimelineTracks.h"

#include "framework/timeline/ClipAssets.h"

namespace {

using namespace KIT::Timeline;

template <class... Assets>
bool IsOneOf(const engine::PlayableAsset& asset) {
  // The pointer cast yields null on a mismatch instead of throwing, and a type derived from a
  // listed one passes too.
  return ((dynamic_cast<const Assets*>(&asset) != nullptr) || ...);
}

}  // namespace

bool ImageTrack::AcceptsClip(const engine::PlayableAsset& asset) const {
  return IsOneOf<ImgFillAmount, ImgColor>(asset);
}

bool TextTrack::AcceptsClip(const engine::PlayableAsset& asset) const { return IsOneOf<TxtColor>(asset); }

bool TransformTrack::AcceptsClip(const engine::PlayableAsset& asset) const {
  return IsOneOf<TRotate, TLocalRotate, TScale, TActive, TPosition, TLocalPosition>(asset);
}

bool RectTransformTrack::AcceptsClip(const engine::PlayableAsset& asset) const {
  return IsOneOf<RTAnchorPosition, TRotate, TLocalRotate, RTSizeDelta, TLocalPosition, TScale, TPosition, RTAnchor>(
      asset);
}
