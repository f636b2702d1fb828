#pragma once
// Clips on interface rectangles: anchors and pivot, anchored position and
// size delta. The position and size clips can start from the rectangle's
// current value (useCurrent) on their first play after creation or Reset;
// later plays start from `start`.
#include "engine/ui/RectTransform.h"
#include "framework/timeline/BaseBehaviour.h"
#include "framework/timeline/TimelineData.h"

namespace KIT::Timeline {

// Minimum anchor, maximum anchor and pivot (x and y of each), written in
// that order; always from their authored starts.
class Anchor : public BaseBehaviour<engine::RectTransform> {
 public:
  VectorData anchorMin = VectorData::Default();
  VectorData anchorMax = VectorData::Default();
  VectorData pivot = VectorData::Default();

  void Reset() override;

 protected:
  void OnStart(bool reverse) override;
  void OnProgress(float progress) override;
  void OnStop() override {}
};

class AnchorPosition : public BaseBehaviour<engine::RectTransform> {
 public:
  VectorData anchoredPosition3D = VectorData::Default();

  void Reset() override { anchoredPosition3D.ResetOverrideStart(); }

 protected:
  void OnStart(bool reverse) override;
  void OnProgress(float progress) override;
  void OnStop() override {}
};

// x and y of the data; a current value is taken with z = 0.
class SizeDelta : public BaseBehaviour<engine::RectTransform> {
 public:
  VectorData sizeDelta = VectorData::Default();

  void Reset() override { sizeDelta.ResetOverrideStart(); }

 protected:
  void OnStart(bool reverse) override;
  void OnProgress(float progress) override;
  void OnStop() override {}
};

}  // namespace KIT::Timeline
