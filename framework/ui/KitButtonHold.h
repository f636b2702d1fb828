#pragma once
// A press-and-hold repeater for an interface object:
//   press    OnBegin, and the first OnHold comes in the next frame update
//   holding  OnHold once every Threshold seconds of scaled frame time, as
//            many times in one frame as the frame's time holds
//   release  OnEnd
// Disabling it while held ends the hold without OnEnd.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

namespace KIT {

class KitButtonHold : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
 public:
  engine::Event<> OnBegin;
  engine::Event<> OnHold;
  engine::Event<> OnEnd;

  float Threshold() const { return threshold_; }
  // Seconds between two OnHold; a value of 0 or less would repeat without
  // end within one frame, so it is refused with a warning.
  void SetThreshold(float value);

  bool isHolding() const { return isHolding_; }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  float threshold_ = 0.02f;
  bool isHolding_ = false;
  float elapsed_ = 0;
};

}  // namespace KIT
