#pragma once
// The rectangle of an interface element, laid out in its parent's rectangle.
// The anchors (fractions of the parent's rectangle) mark where the corners of
// this one hang; sizeDelta is how much larger it is than the space between
// its anchors; the pivot (a fraction of its own size) is the point that sits
// at its object's local position and that anchoredPosition places relative
// to the anchors. The position lives in the object's Transform: writing the
// transform's local position moves the rectangle, and a change of the
// parent's rectangle keeps each child's anchoredPosition (its local position
// follows).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform : public Component {
 public:
  // The one on `object`, added when it has none.
  static RectTransform* Of(GameObject& object);

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);

  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  // The anchored position with the local z.
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 v);
  // The lower-left and upper-right corners relative to the anchors.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);

  // In its own local space: the pivot is at (0, 0).
  Rect rect() const;
  // Bottom-left, top-left, top-right, bottom-right, in world space.
  void GetWorldCorners(Vector3 corners[4]) const;
  RectTransform* parentRect() const;

  // Raised when the rectangle's width or height changes while the element
  // is in the scene.
  Event<> OnRectTransformDimensionsChange;

  // Brings the local position in line with a change of the parent's
  // rectangle, raises the size event where the size changed, and does the
  // same for the children. The canvases run it before each frame is drawn.
  void Refresh();

 protected:
  void Awake() override;

 private:
  Vector2 AnchorReference() const;
  Vector2 ParentSize() const;
  void Rebase();
  void Place(Vector2 anchoredPosition);
  void NotifyIfResized();
  void RefreshChildren();

  Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f}, sizeDelta_{100, 100};
  // The anchor reference point the local position was last placed against,
  // and the parent object it was taken from. A parent that had no rectangle
  // then (a canvas built off the scene gets its own when it attaches) is
  // still the same parent: the anchored position placed against it stays.
  Vector2 reference_;
  const GameObject* referenceParent_ = nullptr;
  bool placed_ = false;
  Vector2 lastSize_;
  bool awake_ = false;
};

}  // namespace engine
