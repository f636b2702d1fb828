#pragma once
// Clips on interface graphics: the colour of an image or a text, and the
// fill amount of an image.
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "framework/timeline/BaseBehaviour.h"
#include "framework/timeline/TimelineData.h"

namespace KIT::Timeline {

class Color : public BaseBehaviour<engine::Graphic> {
 public:
  ColorData color = ColorData::Default();

  void Reset() override {}

 protected:
  void OnStart(bool reverse) override;
  void OnProgress(float progress) override;
  void OnStop() override {}
};

// Starts from the image's fill amount when useCurrent is set; the amount so
// found is kept for every later play until Reset.
class Amount : public BaseBehaviour<engine::Image> {
 public:
  FloatData fillAmount = FloatData::Default();

  void Reset() override { fillAmount.ResetOverrideStart(); }

 protected:
  void OnStart(bool reverse) override;
  void OnProgress(float progress) override;
  void OnStop() override {}
};

}  // namespace KIT::Timeline
