#pragma once
// The game's pointer input module: it sits on the event system's object of
// every scene in place of the engine's plain module, and turns one finger
// (or, without touches, the mouse) into the interface's pointer events:
// press, release, click with a click count, potential drag, begin drag,
// drag, end drag, drop, enter, exit and scroll.
//
// Where it differs from the plain module:
//  - One touch a frame: the first in the engine's touch list that is not
//    indirect (a touchpad's). Other fingers produce nothing; a frame of
//    indirect touches only produces nothing at all, not even from the mouse.
//  - A frame with no touch and no left-button activity (down, held or up) is
//    skipped whole: hover, the wheel and the right and middle buttons only
//    count in frames with the left button busy.
//  - Processing goes on while the app has no focus; losing focus ends a
//    drag at once (pointer up, drop, end drag).
//  - At its start it makes the record of pointer id 1 in advance, so a
//    finger with id 1 that takes over from the first finger presses nothing
//    until that record has been released once.
//
// A finger's record goes with its release (or cancel); a new press of the
// same finger keeps counting clicks: presses of the same object less than
// doubleClickTime of unscaled time apart count 1, 2, 3..., a longer pause
// starts again at 1. A cancelled touch releases over nothing: pointer up to
// the pressed object, no click and no drop, end drag when dragging, exit.
//
// The engine has no named input axes or buttons (no keyboard or pad on the
// phone), so the module wants to be active when forced, when the mouse
// moved, when the left button went down, or while there is a touch.
#include <map>

#include "engine/core/Input.h"
#include "engine/ui/PointerInputModule.h"

namespace KIT {

class UICustomInputModule : public engine::PointerInputModule {
 public:
  static constexpr float doubleClickTime = kDoubleClickTime;

  // The module always asks to be active.
  bool m_ForceModuleActive = false;

  void Process() override;
  bool ShouldActivateModule() const override;
  void ActivateModule() override;
  void DeactivateModule() override;
  void UpdateModule() override;
  virtual bool ForceAutoSelect() const { return false; }

  // The record of pointer `id`; made when missing and `create` is set, which
  // answers true.
  bool CustomGetPointerData(int id, engine::PointerEventData*& data, bool create);
  // The mouse's pass: press, release, move and drag of the left button,
  // press, release and drag of the right and middle ones, then the wheel.
  void ProcessMouseEvent();

 protected:
  void Start() override;

  // The first direct touch, when there is one; true when there is any touch.
  bool ProcessTouchEvents();
  // The touch's record with what lies under it (nothing when cancelled);
  // `pressed` when it is new or began, `released` when it ended or was
  // cancelled.
  engine::PointerEventData& CustomGetTouchPointerEventData(const engine::Touch& touch, bool& pressed, bool& released);
  void ProcessTouchPress(engine::PointerEventData& data, bool pressed, bool released);
  void ProcessMousePress(const MouseButtonEventData& button);
  // The release over `current`, then enter and exit brought in line with it.
  void ReleaseMouse(engine::PointerEventData& data, engine::GameObject* current);

 private:
  void ForgetTouch(engine::PointerEventData& data);

  engine::Vector2 m_LastMousePosition;
  engine::Vector2 m_MousePosition;
  // The record last pressed or released, while it lives.
  engine::PointerEventData* m_InputPointerEvent = nullptr;
  // The click count of each finger's last released record, carried to its
  // next press.
  std::map<int, engine::PointerEventData> m_ReleasedTouches;
};

}  // namespace KIT
