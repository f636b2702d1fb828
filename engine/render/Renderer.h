#pragma once
// The base of everything drawn in the world: its sorting layer and order,
// which decide what is drawn in front, and its float material properties.
// "_FillAmount" (1 unless set) is the fraction of a sprite shown, filled from
// its left edge; other names are kept for the game to read back.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Drawable.h"

namespace engine {

class Renderer : public Component, public Drawable {
 public:
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  // A name that is no sorting layer is refused with a warning.
  void SetSortingLayerName(const std::string& name);
  // The layer's place in the drawing order.
  int sortingLayerValue() const { return sortingLayerValue_; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  void SetFloat(const std::string& name, float value);
  // 0 for a name never set ("_FillAmount": 1).
  float GetFloat(const std::string& name) const;

  // In the world, at its layer and order, at its object's depth.
  std::optional<DrawOrder> drawOrder() const final;

 private:
  std::string sortingLayerName_ = "Default";
  int sortingLayerValue_ = 0;
  int sortingOrder_ = 0;
  std::vector<std::pair<std::string, float>> floats_{{"_FillAmount", 1.0f}};
};

}  // namespace engine
