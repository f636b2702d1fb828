#pragma once
// Something the frame draws as one piece in the sorting: a world renderer, or
// a canvas with everything on it. The frame draws first the world as the
// main camera sees it, by sorting layer, then sorting order, then depth
// (farther first), then scene order; then the overlay items over it, by
// sorting layer, then sorting order, then scene order.
#include <optional>

namespace engine {

class Camera;
struct DrawList;

struct DrawOrder {
  bool overlay = false;
  int layer = 0;
  int order = 0;
  float depth = 0;  // world z
};

class Drawable {
 public:
  virtual ~Drawable() = default;
  // Where in the frame this goes; none when something else draws it.
  virtual std::optional<DrawOrder> drawOrder() const = 0;
  // `camera` is the camera that draws the world; world items are only asked
  // when there is one, overlay items always (then maybe with none).
  virtual void AppendDraws(const Camera* camera, DrawList& out) const = 0;
};

}  // namespace engine
