#pragma once
// A clickable interface element: raises onClick when the pointer clicks it
// (the left button, while the button is active, enabled and interactable).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Button : public Component, public IPointerClickHandler {
 public:
  Event<> onClick;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }

  void OnPointerClick(PointerEventData& eventData) override;

 private:
  bool interactable_ = true;
};

}  // namespace engine
