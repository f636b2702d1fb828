#include "engine/ui/PointerInputModule.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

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
  data = record.get();
  m_PointerData.emplace(id, std::move(record));
  return true;
}

void PointerInputModule::RemovePointerData(int id) { m_PointerData.erase(id); }

void PointerInputModule::ClearSelection() {
  for (auto& [id, data] : m_PointerData) HandlePointerExitAndEnter(*data, nullptr);
  m_PointerData.clear();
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
    if (!data.useDragThreshold || d.x * d.x + d.y * d.y >= threshold * threshold) {
      ExecuteEvents::Execute(drag, data, &IBeginDragHandler::OnBeginDrag);
      data.dragging = true;
    }
  }
  if (!data.dragging) return;
  if (data.pointerPress() != data.pointerDrag.get()) {
    ExecuteEvents::Execute(data.pointerPress(), data, &IPointerUpHandler::OnPointerUp);
    data.eligibleForClick = false;
    data.SetPointerPress(nullptr);
    data.rawPointerPress.reset();
  }
  ExecuteEvents::Execute(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
}

}  // namespace engine
