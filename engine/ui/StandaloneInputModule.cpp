#include "engine/ui/StandaloneInputModule.h"

#include "engine/core/Time.h"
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
  data->delta = pressed ? Vector2{} : touch.position - data->position;
  data->position = touch.position;
  data->button = PointerEventData::InputButton::Left;
  if (touch.phase == TouchPhase::Canceled) {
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
  if (pressed) Press(data, current);
  if (released) Release(data, current);
  m_InputPointerEvent = &data;
}

void StandaloneInputModule::Press(PointerEventData& data, GameObject* current) {
  data.eligibleForClick = true;
  data.delta = {};
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  if (data.pointerEnter.get() != current) {
    HandlePointerExitAndEnter(data, current);
    data.pointerEnter = Ref<GameObject>(current);
  }
  const float now = Time::unscaledTime();
  if (now - data.clickTime >= kDoubleClickTime) data.clickCount = 0;

  GameObject* pressedObject = ExecuteEvents::ExecuteHierarchy(current, data, &IPointerDownHandler::OnPointerDown);
  GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
  if (!pressedObject) pressedObject = clickTarget;

  if (pressedObject == data.lastPress()) {
    data.clickCount = now - data.clickTime < kDoubleClickTime ? data.clickCount + 1 : 1;
  } else {
    data.clickCount = 1;
  }
  data.SetPointerPress(pressedObject);
  data.rawPointerPress = Ref<GameObject>(current);
  data.pointerClick = Ref<GameObject>(clickTarget);
  data.clickTime = now;

  data.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(current));
  if (GameObject* drag = data.pointerDrag.get()) {
    ExecuteEvents::Execute(drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
  }
}

void StandaloneInputModule::Release(PointerEventData& data, GameObject* current) {
  ExecuteEvents::Execute(data.pointerPress(), data, &IPointerUpHandler::OnPointerUp);
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
  GameObject* clickTarget = data.pointerClick.get();
  if (clickTarget && clickTarget == clickHandler && data.eligibleForClick) {
    ExecuteEvents::Execute(clickTarget, data, &IPointerClickHandler::OnPointerClick);
  }
  const bool dragging = data.pointerDrag.alive() && data.dragging;
  if (dragging) ExecuteEvents::ExecuteHierarchy(current, data, &IDropHandler::OnDrop);
  data.eligibleForClick = false;
  data.SetPointerPress(nullptr);
  data.rawPointerPress.reset();
  data.pointerClick.reset();
  if (dragging) ExecuteEvents::Execute(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
  data.dragging = false;
  data.pointerDrag.reset();
  ExecuteEvents::ExecuteHierarchy(data.pointerEnter.get(), data, &IPointerExitHandler::OnPointerExit);
  data.pointerEnter.reset();
  data.hovered.clear();
}

}  // namespace engine
