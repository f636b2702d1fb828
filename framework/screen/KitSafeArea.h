#pragma once
// Fits an interface rectangle to the screen's safe area (the part free of
// notches and rounded corners): at the end of the frame in which it is
// enabled, its anchors become the safe rectangle as fractions of the screen,
// (x / W, y / H) to ((x + w) / W, (y + h) / H); its offsets stay as
// authored. Disabling it before then cancels that. It runs before the other
// components of its scene (execution order -10000), and follows the screen
// when it changes while enabled (a resized window) the same way.
//
// With `enable` off it does nothing. A screen without a size (a minimised
// window) changes nothing: "Screen dimensions are zero, skipping safe area
// adjustment." is logged. A result that is not a number changes nothing
// and logs "Safe Area calculation resulted in NaN values!".
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"

namespace KIT {

class KitSafeArea : public engine::Component {
 public:
  static constexpr int EXECUTION_ORDER = -10000;

  bool enable = true;

  int executionOrder() const override { return EXECUTION_ORDER; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Queues the application at the end of this frame, once.
  void Schedule();
  engine::Routine ApplyAtEndOfFrame();
  void ApplySafeArea();

  engine::RoutineHandle pending_;
  engine::ListenerToken screenListener_ = 0;
};

}  // namespace KIT
