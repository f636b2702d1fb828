#pragma once
// The game's tracks for the engine's director, each bound to one kind of
// target and taking the clips that act on it:
//   ImageTrack          an interface image      ImgFillAmount, ImgColor
//   TextTrack           an interface text       TxtColor
//   TransformTrack      a transform             TRotate, TLocalRotate, TScale, TActive,
//                                               TPosition, TLocalPosition
//   RectTransformTrack  an interface rectangle  RTAnchorPosition, TRotate, TLocalRotate,
//                                               RTSizeDelta, TLocalPosition, TScale,
//                                               TPosition, RTAnchor
// Bind a track to the target component or to its object.
#include "engine/timeline/TrackAsset.h"

class ImageTrack : public engine::TrackAsset {
 public:
  using TrackAsset::TrackAsset;
  bool AcceptsClip(const engine::PlayableAsset& asset) const override;
};

class TextTrack : public engine::TrackAsset {
 public:
  using TrackAsset::TrackAsset;
  bool AcceptsClip(const engine::PlayableAsset& asset) const override;
};

class TransformTrack : public engine::TrackAsset {
 public:
  using TrackAsset::TrackAsset;
  bool AcceptsClip(const engine::PlayableAsset& asset) const override;
};

class RectTransformTrack : public engine::TrackAsset {
 public:
  using TrackAsset::TrackAsset;
  bool AcceptsClip(const engine::PlayableAsset& asset) const override;
};
