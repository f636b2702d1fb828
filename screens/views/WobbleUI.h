#pragma once
// A gentle rock of an interface object while the component is enabled: its
// local rotation swings by `degrees` either way, one swing every `period`
// seconds of game time, and goes back to upright when it is disabled. The
// secret-box offer rocks this way while it counts down.
#include "engine/core/Component.h"

class WobbleUI : public engine::Component {
 public:
  float degrees = 8;
  float period = 0.6f;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  float elapsed_ = 0;
};
