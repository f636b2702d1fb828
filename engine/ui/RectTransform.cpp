/*
 * Works out a rectangle's size from its parent's size, and its position from a reference point
 * between its anchors. Setters read the anchored position, change a field, then call Place, which
 * writes the transform and remembers the reference used. When a rectangle changes, the change runs
 * down the children, each of which is placed again and reports a new size.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

RectTransform* RectTransform::Of(GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return rt;
  return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  GameObject* p = gameObject().parent();
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::ParentSize() const {
  const RectTransform* p = parentRect();
  if (!p) return {};
  const Rect r = p->rect();
  return {r.width, r.height};
}

// In a parent 400 wide, anchors 0 and 1 with a sizeDelta of -20 give 380, and a pivot of 0.5 puts
// x at -190. Without a parent rectangle the size is sizeDelta alone.
Rect RectTransform::rect() const {
  const Vector2 ps = ParentSize();
  const float w = ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  const float h = ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return Rect{-pivot_.x * w, -pivot_.y * h, w, h};
}

Vector2 RectTransform::AnchorReference() const {
  const RectTransform* p = parentRect();
  const Rect pr = p ? p->rect() : Rect{};
  return {pr.x + pr.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
          pr.y + pr.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

Vector2 RectTransform::anchoredPosition() const {
  const Vector3 lp = transform().localPosition();
  // Until the parent's rectangle changes, the local position stays placed
  // against the reference it was placed against.
  const Vector2 ref = placed_ && referenceParent_ == gameObject().parent() ? reference_ : AnchorReference();
  return {lp.x - ref.x, lp.y - ref.y};
}

// Keeps the local z. The reference is taken afresh here, so the anchors and pivot must already
// have their new values.
void RectTransform::Place(Vector2 ap) {
  reference_ = AnchorReference();
  referenceParent_ = gameObject().parent();
  placed_ = true;
  const Vector3 lp = transform().localPosition();
  transform().SetLocalPosition({reference_.x + ap.x, reference_.y + ap.y, lp.z});
}

// Reads the position against the old reference and writes it against the new one. If the reference
// moves from 100 to 150, a local x of 90 (anchored -10) becomes 140.
void RectTransform::Rebase() { Place(anchoredPosition()); }

void RectTransform::SetAnchoredPosition(Vector2 v) { Place(v); }

Vector3 RectTransform::anchoredPosition3D() const {
  const Vector2 ap = anchoredPosition();
  return {ap.x, ap.y, transform().localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
  Place({v.x, v.y});
  const Vector3 lp = transform().localPosition();
  transform().SetLocalPosition({lp.x, lp.y, v.z});
}

void RectTransform::SetAnchorMin(Vector2 v) {
  if (v == anchorMin_) return;
  // Read before the anchor changes: a rectangle not yet placed derives this from its current
  // anchors.
  const Vector2 ap = anchoredPosition();
  anchorMin_ = v;
  Place(ap);
  NotifyIfResized();
  RefreshChildren();
}

void RectTransform::SetAnchorMax(Vector2 v) {
  if (v == anchorMax_) return;
  const Vector2 ap = anchoredPosition();
  anchorMax_ = v;
  Place(ap);
  NotifyIfResized();
  RefreshChildren();
}

void RectTransform::SetPivot(Vector2 v) {
  if (v == pivot_) return;
  const Vector2 ap = anchoredPosition();
  pivot_ = v;
  Place(ap);
  // The pivot shifts this rectangle's origin, which the children's references build on, but not
  // its size, so no size event is due.
  RefreshChildren();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  if (v == sizeDelta_) return;
  const Vector2 ap = anchoredPosition();
  sizeDelta_ = v;
  Place(ap);
  NotifyIfResized();
  RefreshChildren();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y}; }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2{sizeDelta_.x * (1 - pivot_.x), sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vector2 v) {
  const Vector2 offset = v - offsetMin();
  const Vector2 ap = anchoredPosition();
  SetSizeDelta(sizeDelta_ - offset);
  // The upper-right corner stays put. With pivot 0.5, size 100 and position 0, moving the lower
  // edge from -50 to -30 gives size 80 and position 10, so the upper edge is still 50.
  Place(ap + Vector2{offset.x * (1 - pivot_.x), offset.y * (1 - pivot_.y)});
}

void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 offset = v - offsetMax();
  const Vector2 ap = anchoredPosition();
  SetSizeDelta(sizeDelta_ + offset);
  Place(ap + Vector2{offset.x * pivot_.x, offset.y * pivot_.y});
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  const Rect r = rect();
  const Affine m = transform().localToWorldMatrix();
  corners[0] = m.MultiplyPoint({r.x, r.y, 0});
  corners[1] = m.MultiplyPoint({r.x, r.y + r.height, 0});
  corners[2] = m.MultiplyPoint({r.x + r.width, r.y + r.height, 0});
  corners[3] = m.MultiplyPoint({r.x + r.width, r.y, 0});
}

void RectTransform::Awake() {
  awake_ = true;
  const Rect r = rect();
  lastSize_ = {r.width, r.height};
  // Remembers a reference even if nobody set a position, so that a later change of the parent has
  // one to start from.
  if (!placed_) Rebase();
}

void RectTransform::NotifyIfResized() {
  if (!awake_) return;
  const Rect r = rect();
  const Vector2 size{r.width, r.height};
  if (size == lastSize_) return;
  // Stored before the event, so a listener that comes back here with the same size does not raise
  // it again.
  lastSize_ = size;
  OnRectTransformDimensionsChange.Invoke();
}

void RectTransform::RefreshChildren() {
  GameObject& g = gameObject();
  for (int i = 0; i < g.childCount(); ++i) {
    // A child without a RectTransform ends the descent on its branch.
    if (auto* child = g.GetChild(i)->GetComponent<RectTransform>()) child->Refresh();
  }
}

void RectTransform::Refresh() {
  Rebase();
  NotifyIfResized();
  RefreshChildren();
}

}  // namespace engine
