/*
 * Turns pointer state into press, release, click, drag and drop events. One record per pointer id
 * in m_PointerData carries state from frame to frame. PressPointer stores the targets of a press,
 * ProcessDrag may start a drag and cancel the press, and ReleasePointer acts on what they left and
 * clears it. Position and raycast must therefore be up to date before these run, and the press
 * must come first.
 */
#include "engine/ui/PointerInputModule.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

// Returns true only when a record was created; an existing one, or none, gives false.
bool PointerInputModule::GetPointerData(int id, PointerEventData*& data, bool create) {
  auto it = m_PointerData.find(id);
  if (it != m_PointerData.end()) {
    data = it->second.get();
    return false;
  }
  if (!create) {
    data = nullptr;
    return false;
  }
  auto record = std::make_unique<PointerEventData>();
  record->pointerId = id;
  // The map owns the record on the heap, so this pointer stays good as the map grows, until the
  // record is erased.
  data = record.get();
  m_PointerData.emplace(id, std::move(record));
  return true;
}

void PointerInputModule::RemovePointerData(int id) { m_PointerData.erase(id); }

void PointerInputModule::ClearSelection() {
  // Exits go out while the records still exist; clearing first would leave hovered objects without
  // them.
  for (auto& [id, data] : m_PointerData) HandlePointerExitAndEnter(*data, nullptr);
  m_PointerData.clear();
  // These point into the records just destroyed, so they must not outlive them.
  for (auto& button : m_MouseState) button.buttonData = nullptr;
  if (EventSystem* es = eventSystem()) es->SetSelectedGameObject(nullptr);
}

void PointerInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, PointerEventData& data) {
  EventSystem* es = eventSystem();
  if (!es) return;
  GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
  // Pressing inside the object already selected keeps the selection. Otherwise this only
  // deselects; it does not select the new object.
  if (selectHandler != es->currentSelectedGameObject()) es->SetSelectedGameObject(nullptr, &data);
}

PointerInputModule::MouseState& PointerInputModule::GetMousePointerEventData() {
  PointerEventData* left = nullptr;
  const bool created = GetPointerData(kMouseLeftId, left, true);
  left->Reset();
  const Vector2 pos = Input::mousePosition();
  // A new record sits at (0, 0); taking the position first makes its first delta zero instead of a
  // jump.
  if (created) left->position = pos;
  left->delta = pos - left->position;
  left->position = pos;
  left->scrollDelta = Input::mouseScrollDelta();
  left->button = PointerEventData::InputButton::Left;
  if (EventSystem* es = eventSystem()) {
    es->RaycastAll(*left, m_RaycastResultCache);
    left->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
    m_RaycastResultCache.clear();
  } else {
    left->pointerCurrentRaycast.Clear();
  }

  // The other buttons share the left record's position, movement and raycast, but keep press,
  // click and drag state of their own.
  auto copyOf = [this, left](int id, PointerEventData::InputButton button) {
    PointerEventData* data = nullptr;
    GetPointerData(id, data, true);
    data->Reset();
    data->position = left->position;
    data->delta = left->delta;
    data->scrollDelta = left->scrollDelta;
    data->pointerCurrentRaycast = left->pointerCurrentRaycast;
    data->pointerEnter = left->pointerEnter;
    data->button = button;
    return data;
  };
  PointerEventData* right = copyOf(kMouseRightId, PointerEventData::InputButton::Right);
  PointerEventData* middle = copyOf(kMouseMiddleId, PointerEventData::InputButton::Middle);

  PointerEventData* records[] = {left, right, middle};
  for (int b = 0; b < 3; ++b) {
    m_MouseState[b] = MouseButtonEventData{Input::GetMouseButtonDown(b), Input::GetMouseButtonUp(b), records[b]};
  }
  return m_MouseState;
}

void PointerInputModule::PressPointer(PointerEventData& data, GameObject* current, bool sendEnter) {
  data.eligibleForClick = true;
  // Keeps the press itself from counting as movement, which ProcessDrag requires before it starts
  // a drag.
  data.delta = {};
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  DeselectIfSelectionChanged(current, data);
  if (sendEnter && data.pointerEnter.get() != current) {
    HandlePointerExitAndEnter(data, current);
    data.pointerEnter = Ref<GameObject>(current);
  }
  // Frame times are sums of float frame lengths, so a pause meant to be
  // exactly the double-click time can come out a hair short of it: a pause
  // within kClockSlack of that time counts as long enough.
  const double now = Time::unscaledTimeAsDouble();
  const bool quick = now - data.clickTime < kDoubleClickTime - kClockSlack;
  // Runs before the down handlers, so after a long pause they see a count of 0, not the old one.
  if (!quick) data.clickCount = 0;

  GameObject* pressedObject = ExecuteEvents::ExecuteHierarchy(current, data, &IPointerDownHandler::OnPointerDown);
  GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
  // An object that only handles clicks still counts as pressed, so repeated clicks on it add up.
  if (!pressedObject) pressedObject = clickTarget;

  // Must come before SetPointerPress, which overwrites lastPress. ReleasePointer clears the press,
  // and that moved the previously pressed object into lastPress.
  if (pressedObject == data.lastPress()) {
    data.clickCount = quick ? data.clickCount + 1 : 1;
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

void PointerInputModule::ReleasePointer(PointerEventData& data, GameObject* current) {
  ExecuteEvents::Execute(data.pointerPress(), data, &IPointerUpHandler::OnPointerUp);
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
  GameObject* clickTarget = data.pointerClick.get();
  // A click needs the same handler under the pointer at press and release, and a press that no
  // drag has cancelled.
  if (clickTarget && clickTarget == clickHandler && data.eligibleForClick) {
    ExecuteEvents::Execute(clickTarget, data, &IPointerClickHandler::OnPointerClick);
  }
  const bool dragging = data.pointerDrag.alive() && data.dragging;
  if (dragging) ExecuteEvents::ExecuteHierarchy(current, data, &IDropHandler::OnDrop);
  data.eligibleForClick = false;
  data.SetPointerPress(nullptr);
  data.rawPointerPress.reset();
  data.pointerClick.reset();
  // Sent after the press is cleared but while dragging and pointerDrag are still set, so the
  // handler can read both.
  if (dragging) ExecuteEvents::Execute(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
  data.dragging = false;
  data.pointerDrag.reset();
}

void PointerInputModule::ProcessMove(PointerEventData& data) {
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
}

void PointerInputModule::ProcessDrag(PointerEventData& data) {
  GameObject* drag = data.pointerDrag.get();
  if (!data.IsPointerMoving() || !drag) return;
  if (!data.dragging) {
    const EventSystem* es = eventSystem();
    const float threshold = es ? static_cast<float>(es->pixelDragThreshold()) : 10.0f;
    const Vector2 d = data.pressPosition - data.position;
    // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 100 and
    // starts the drag.
    if (!data.useDragThreshold || d.x * d.x + d.y * d.y >= threshold * threshold) {
      ExecuteEvents::Execute(drag, data, &IBeginDragHandler::OnBeginDrag);
      data.dragging = true;
    }
  }
  if (!data.dragging) return;
  // Dragging an object other than the pressed one, such as a parent of it, ends the press early:
  // it gets its pointer up now and no click later. On later frames the press is already empty, and
  // Execute does nothing for a null target.
  if (data.pointerPress() != data.pointerDrag.get()) {
    ExecuteEvents::Execute(data.pointerPress(), data, &IPointerUpHandler::OnPointerUp);
    data.eligibleForClick = false;
    data.SetPointerPress(nullptr);
    data.rawPointerPress.reset();
  }
  ExecuteEvents::Execute(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
}

}  // namespace engine
