#pragma once
// Scales a root canvas with the screen: the canvas is laid out at the
// reference resolution and scaled to the screen, matching its width
// (matchWidthOrHeight 0), its height (1), or a blend of the two in between
// (on a logarithmic scale, so 0.5 sits between the two stretch factors).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  Vector2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 r) { referenceResolution_ = r; }
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float m) { match_ = Clamp01(m); }
  // Pixels of a sprite that make one unit of the canvas when its image is
  // set to its native size.
  float referencePixelsPerUnit() const { return 100; }

  // Screen pixels per canvas unit for a screen of this size.
  float ScaleFactorFor(float screenWidth, float screenHeight) const;

 private:
  Vector2 referenceResolution_{1080, 1920};
  float match_ = 0;
};

}  // namespace engine
