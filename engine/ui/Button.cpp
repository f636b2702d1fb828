/*
 * Turns a delivered pointer click into onClick, or silently drops it.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // ExecuteEvents still counts the click as handled when interactable_ is false.
  if (!isActiveAndEnabled() || !interactable_) return;
  onClick.Invoke();
}

}  // namespace engine
