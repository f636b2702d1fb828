/*
 * Turns touches and mouse state into pointer events for the interface: press, release, move, drag
 * and scroll. Process tries touches first and falls back to the mouse when there are none. Each
 * path fills a PointerEventData with the position and the topmost hit, then passes it to the
 * press, move and drag steps. m_InputPointerEvent remembers the pointer handled last, so that
 * UpdateModule can end its drag when focus is lost, and m_ReleasedTouches keeps click data between
 * taps of the same finger.
 */
#include "framework/ui/UICustomInputModule.h"

#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace KIT {

using engine::GameObject;
using engine::Input;
using engine::PointerEventData;

// Creates the entry for pointer id 1 ahead of any input and runs one raycast whose hits are thrown
// away.
void UICustomInputModule::Start() {
  PointerEventData* first = nullptr;
  CustomGetPointerData(1, first, true);
  if (engine::EventSystem* es = eventSystem()) {
    PointerEventData probe;
    std::vector<engine::RaycastResult> dropped;
    es->RaycastAll(probe, dropped);
  }
}

bool UICustomInputModule::CustomGetPointerData(int id, PointerEventData*& data, bool create) {
  return GetPointerData(id, data, create);
}

void UICustomInputModule::UpdateModule() {
  const engine::EventSystem* es = eventSystem();
  if (!es) return;
  if (es->isFocused()) {
    m_LastMousePosition = m_MousePosition;
    m_MousePosition = Input::mousePosition();
    return;
  }
  // Without focus the release may never arrive, so a drag in progress is released here, over the
  // object last hit. The pointer is then forgotten, which keeps this from running again in the
  // next frame.
  if (m_InputPointerEvent && m_InputPointerEvent->pointerDrag.alive() && m_InputPointerEvent->dragging) {
    ReleaseMouse(*m_InputPointerEvent, m_InputPointerEvent->pointerCurrentRaycast.gameObject.get());
  }
  m_InputPointerEvent = nullptr;
}

bool UICustomInputModule::ShouldActivateModule() const {
  if (!PointerInputModule::ShouldActivateModule()) return false;
  // Compares the two positions stored by UpdateModule, so any movement between its last two
  // focused updates is enough.
  const engine::Vector2 moved = m_MousePosition - m_LastMousePosition;
  return m_ForceModuleActive || moved.x * moved.x + moved.y * moved.y > 0 || Input::GetMouseButtonDown(0) ||
         Input::touchCount() > 0;
}

void UICustomInputModule::ActivateModule() {
  engine::EventSystem* es = eventSystem();
  if (!es || !es->isFocused()) return;
  // Setting both positions alike makes the movement zero, so a jump made while the module was
  // inactive does not count.
  m_MousePosition = m_LastMousePosition = Input::mousePosition();
  GameObject* toSelect = es->currentSelectedGameObject();
  if (!toSelect) toSelect = es->firstSelectedGameObject();
  es->SetSelectedGameObject(toSelect);
}

void UICustomInputModule::DeactivateModule() {
  ClearSelection();
  m_ReleasedTouches.clear();
  m_InputPointerEvent = nullptr;
}

void UICustomInputModule::Process() {
  if (!eventSystem()) return;
  // With no touch and the left button idle nothing is processed, so the mouse path runs only in
  // frames where that button goes down, is held or comes up.
  if (Input::touchCount() == 0 && !Input::GetMouseButtonDown(0) && !Input::GetMouseButton(0) &&
      !Input::GetMouseButtonUp(0)) {
    return;
  }
  if (ProcessTouchEvents()) return;
  if (Input::mousePresent()) ProcessMouseEvent();
}

// Handles one touch per frame, the first that is not indirect; with two fingers down, the second
// is ignored. If all touches are indirect it still returns true, which keeps the mouse path from
// running beside them.
bool UICustomInputModule::ProcessTouchEvents() {
  for (int i = 0; i < Input::touchCount(); ++i) {
    const engine::Touch touch = Input::GetTouch(i);
    if (touch.type == engine::TouchType::Indirect) continue;
    bool pressed = false, released = false;
    PointerEventData& data = CustomGetTouchPointerEventData(touch, pressed, released);
    ProcessTouchPress(data, pressed, released);
    if (released) {
      ForgetTouch(data);
    } else {
      ProcessMove(data);
      ProcessDrag(data);
    }
    return true;
  }
  return Input::touchCount() > 0;
}

// The id and the copy are taken before RemovePointerData drops the entry that data refers to.
// m_InputPointerEvent is cleared for the same reason, as it would otherwise point at a removed
// entry.
void UICustomInputModule::ForgetTouch(PointerEventData& data) {
  const int id = data.pointerId;
  m_ReleasedTouches.insert_or_assign(id, data);
  if (m_InputPointerEvent == &data) m_InputPointerEvent = nullptr;
  RemovePointerData(id);
}

PointerEventData& UICustomInputModule::CustomGetTouchPointerEventData(const engine::Touch& touch, bool& pressed,
                                                                      bool& released) {
  PointerEventData* data = nullptr;
  const bool created = CustomGetPointerData(touch.fingerId, data, true);
  data->Reset();
  if (created) {
    // The entry was removed at the last release, so a new one knows nothing of the earlier tap;
    // the stored copy hands its click data over once and is then erased.
    if (auto it = m_ReleasedTouches.find(touch.fingerId); it != m_ReleasedTouches.end()) {
      data->CarryClickFrom(it->second);
      m_ReleasedTouches.erase(it);
    }
  }
  pressed = created || touch.phase == engine::TouchPhase::Began;
  released = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
  // A new entry has no earlier position to measure from. For a known one the delta must be taken
  // before the position is overwritten: from (100, 50) to (104, 47) it is (4, -3).
  if (created) data->position = touch.position;
  data->delta = pressed ? engine::Vector2{} : touch.position - data->position;
  data->position = touch.position;
  data->button = PointerEventData::InputButton::Left;
  // A cancelled touch gets no hit, so the release that follows finds no object under the finger.
  if (touch.phase == engine::TouchPhase::Canceled) {
    data->pointerCurrentRaycast.Clear();
  } else {
    eventSystem()->RaycastAll(*data, m_RaycastResultCache);
    data->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
    m_RaycastResultCache.clear();
  }
  data->pressure = touch.pressure;
  data->altitudeAngle = touch.altitudeAngle;
  data->azimuthAngle = touch.azimuthAngle;
  data->radius = {touch.radius, touch.radius};
  data->radiusVariance = {touch.radiusVariance, touch.radiusVariance};
  return *data;
}

void UICustomInputModule::ProcessTouchPress(PointerEventData& data, bool pressed, bool released) {
  GameObject* current = data.pointerCurrentRaycast.gameObject.get();
  // Both flags can be true in one frame, for a new touch that has already ended, so the press has
  // to come before the release.
  if (pressed) PressPointer(data, current, true);
  if (released) {
    ReleasePointer(data, current);
    // A lifted finger hovers over nothing, so the entered object and its ancestors are told of the
    // exit and the hover state is emptied.
    engine::ExecuteEvents::ExecuteHierarchy(data.pointerEnter.get(), data, &engine::IPointerExitHandler::OnPointerExit);
    data.pointerEnter.reset();
    data.hovered.clear();
  }
  m_InputPointerEvent = &data;
}

void UICustomInputModule::ProcessMouseEvent() {
  MouseState& mouse = GetMousePointerEventData();
  PointerEventData& left = *mouse[0].buttonData;
  ProcessMousePress(mouse[0]);
  ProcessMove(left);
  ProcessDrag(left);
  // Right and middle buttons get press and drag only; movement is handled once, through the left
  // button's data.
  for (int b = 1; b < 3; ++b) {
    ProcessMousePress(mouse[b]);
    ProcessDrag(*mouse[b].buttonData);
  }
  const engine::Vector2 scroll = left.scrollDelta;
  if (scroll.x * scroll.x + scroll.y * scroll.y != 0) {
    // Looks for the object that handles scrolling, starting from the one under the pointer, so
    // scrolling over a child reaches the list around it.
    GameObject* handler =
        engine::ExecuteEvents::GetEventHandler<engine::IScrollHandler>(left.pointerCurrentRaycast.gameObject.get());
    engine::ExecuteEvents::ExecuteHierarchy(handler, left, &engine::IScrollHandler::OnScroll);
  }
}

void UICustomInputModule::ProcessMousePress(const MouseButtonEventData& button) {
  PointerEventData& data = *button.buttonData;
  GameObject* current = data.pointerCurrentRaycast.gameObject.get();
  if (button.pressedThisFrame) {
    PressPointer(data, current, false);
    m_InputPointerEvent = &data;
  }
  // Not an else branch: a button pressed and released within one frame goes through both steps.
  if (button.releasedThisFrame) ReleaseMouse(data, current);
}

void UICustomInputModule::ReleaseMouse(PointerEventData& data, GameObject* current) {
  ReleasePointer(data, current);
  // If the pointer now rests on another object than the one it entered, leaving everything first
  // and entering afresh brings the hover state in line with what is under it.
  if (current != data.pointerEnter.get()) {
    HandlePointerExitAndEnter(data, nullptr);
    HandlePointerExitAndEnter(data, current);
  }
  m_InputPointerEvent = &data;
}

}  // namespace KIT
