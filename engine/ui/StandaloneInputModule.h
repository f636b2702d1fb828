#pragma once
// The plain input module: the first touch of engine::Input presses,
// releases, clicks, enters, exits and drags.
//  - Press: a press over anything but the selected object drops the
//    selection; pointer down goes up the hierarchy from the object under the
//    pointer to the first handler; the click target is the first click
//    handler from that object up.
//  - Release: pointer up to the pressed object; a click when the release
//    is over the same click target and no drag took the press; drop and end
//    drag when dragging; exit to the entered object.
//  - Click count: a press on the same object less than kDoubleClickTime of
//    unscaled time after the previous press counts one more, else 1; the
//    record of the pointer outlives its release so that the count carries.
//  - It does nothing while the app has no focus, and losing focus ends a
//    drag at once.
// The game's own input module takes its place on the event system's object.
#include "engine/core/Input.h"
#include "engine/ui/PointerInputModule.h"

namespace engine {

class StandaloneInputModule : public PointerInputModule {
 public:
  void Process() override;
  void UpdateModule() override;
  void DeactivateModule() override;

 protected:
  // The record of the touch, with what lies under it; `pressed` and
  // `released` tell whether the touch began or ended this frame.
  PointerEventData& GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released);
  void ProcessTouchPress(PointerEventData& data, bool pressed, bool released);

 private:
  void Release(PointerEventData& data, GameObject* current);

  PointerEventData* m_InputPointerEvent = nullptr;
};

}  // namespace engine
