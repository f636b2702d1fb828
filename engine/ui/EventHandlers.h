#pragma once
// What a component implements to receive pointer events from the event
// system. A component of an interface element derives from the interfaces
// it wants; the input module finds them on the element or up its hierarchy.
namespace engine {

class PointerEventData;

class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
};

// The pointer came over the object or one of its children.
class IPointerEnterHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

// The pointer left it.
class IPointerExitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

// A press began on it.
class IPointerDownHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

// The press that began on it ended.
class IPointerUpHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// A press and release on the same object.
class IPointerClickHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

// A press that may become a drag.
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

// The press moved past the drag threshold.
class IBeginDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

// Each frame the dragging pointer moves.
class IDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

// The drag's release.
class IEndDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// A drag released over it.
class IDropHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrop(PointerEventData& eventData) = 0;
};

// The scroll wheel over it.
class IScrollHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnScroll(PointerEventData& eventData) = 0;
};

// It became the event system's selected object.
class ISelectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSelect(PointerEventData& eventData) = 0;
};

// It stopped being the selected object.
class IDeselectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDeselect(PointerEventData& eventData) = 0;
};

}  // namespace engine
