#pragma once
// A skeleton drawn inside an interface canvas: the skeletal interface
// graphic. It plays its animation state on its skeleton like the world
// component (see SkeletonPlayer) and draws it among the canvas's graphics,
// in hierarchy order. The skeleton's origin sits on the rectangle's pivot,
// one skeleton unit is pixelsPerUnit() canvas units (100, as for sprites),
// and the graphic's colour tints the whole figure on top of the skeleton's
// own colour. The rectangle does not clip the figure; the rect masks above
// it do. It lets the pointer through unless raycastTarget is switched on.
#include "engine/skeleton/SkeletonPlayer.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonGraphic : public Graphic, public SkeletonPlayer {
 public:
  SkeletonGraphic();

  float pixelsPerUnit() const { return pixelsPerUnit_; }
  void SetPixelsPerUnit(float canvasUnitsPerSkeletonUnit) { pixelsPerUnit_ = canvasUnitsPerSkeletonUnit; }

  void AppendDraws(const UiDrawContext& context, DrawList& out) const override;

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  float pixelsPerUnit_ = 100;
};

}  // namespace engine
