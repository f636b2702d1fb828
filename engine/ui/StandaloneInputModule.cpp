/*
 * Turns the first touch into pointer events. Each Process refreshes the touch's record, handles a
 * press and a release, and moves and drags only while the touch goes on. The last record is kept
 * in m_InputPointerEvent, so that UpdateModule can end its drag once the focus is gone.
 */
#include "engine/ui/StandaloneInputModule.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

void StandaloneInputModule::UpdateModule() {
  const EventSystem* es = eventSystem();
  if (!es || es->isFocused()) return;
  if (m_InputPointerEvent && m_InputPointerEvent->pointerDrag.alive() && m_InputPointerEvent->dragging) {
    Release(*m_InputPointerEvent, m_InputPointerEvent->pointerCurrentRaycast.gameObject.get());
  }
  m_InputPointerEvent = nullptr;
}

void StandaloneInputModule::DeactivateModule() {
  ClearSelection();
  m_InputPointerEvent = nullptr;
}

void StandaloneInputModule::Process() {
  const EventSystem* es = eventSystem();
  if (!es || !es->isFocused() || Input::touchCount() == 0) return;
  bool pressed = false, released = false;
  PointerEventData& data = GetTouchPointerEventData(Input::GetTouch(0), pressed, released);
  ProcessTouchPress(data, pressed, released);
  // Release has already exited the entered object and cleared the hover record, so a finished
  // touch is neither moved nor dragged.
  if (!released) {
    ProcessMove(data);
    ProcessDrag(data);
  }
}

PointerEventData& StandaloneInputModule::GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released) {
  PointerEventData* data = nullptr;
  const bool created = GetPointerData(touch.fingerId, data, true);
  data->Reset();
  pressed = created || touch.phase == TouchPhase::Began;
  released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  if (created) data->position = touch.position;
  // Taken before the position is overwritten. A press has no delta: after a touch lifted at x 100,
  // a new one at x 300 would otherwise start with a jump of 200.
  data->delta = pressed ? Vector2{} : touch.position - data->position;
  data->position = touch.position;
  data->button = PointerEventData::InputButton::Left;
  if (touch.phase == TouchPhase::Canceled) {
    // With no object under it, a cancelled touch releases over nothing.
    data->pointerCurrentRaycast.Clear();
  } else {
    eventSystem()->RaycastAll(*data, m_RaycastResultCache);
    data->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
    m_RaycastResultCache.clear();
  }
  return *data;
}

void StandaloneInputModule::ProcessTouchPress(PointerEventData& data, bool pressed, bool released) {
  GameObject* current = data.pointerCurrentRaycast.gameObject.get();
  // A touch first seen as it ends is both pressed and released here, in that order.
  if (pressed) PressPointer(data, current, true);
  if (released) Release(data, current);
  m_InputPointerEvent = &data;
}

void StandaloneInputModule::Release(PointerEventData& data, GameObject* current) {
  ReleasePointer(data, current);
  ExecuteEvents::ExecuteHierarchy(data.pointerEnter.get(), data, &IPointerExitHandler::OnPointerExit);
  data.pointerEnter.reset();
  data.hovered.clear();
}

}  // namespace engine
