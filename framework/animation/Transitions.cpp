/*
 * Writes blended values to the properties a transition has flagged. Execute asks the sequence for
 * its bound target at each step and does nothing while there is none.
 */
#include "framework/animation/Transitions.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/animation/Sequences.h"

namespace KIT::Animation {

namespace {

// The ends are returned as they are, free of rounding, and progress beyond them is cut off. From
// 10 to 30, a progress of 0.25 gives 15.
template <class V>
V Between(V start, V end, float progress) {
  if (progress <= 0) return start;
  if (progress >= 1) return end;
  return start + (end - start) * progress;
}

// A task of 5 sets flags 0 and 2; bits from N up are ignored.
template <std::size_t N>
void CopyBits(std::int32_t task, std::array<bool, N>& flag) {
  for (std::size_t i = 0; i < N; ++i) flag[i] = (task >> i) & 1;
}

}  // namespace

void Transform::Reset() { CopyBits(task, flag); }

void Transform::Execute(Animation& animation, float progress) {
  engine::Transform* t = animation.Transform();
  if (!t) return;
  if (flag[0]) t->SetLocalPosition(Between(localPositionStart, localPositionEnd, progress));
  // Angles are blended as plain numbers, not by the shorter turn: halfway from 350 to 10 is 180.
  if (flag[1]) t->SetLocalEulerAngles(Between(localEulerAnglesStart, localEulerAnglesEnd, progress));
  if (flag[2]) t->SetLocalScale(Between(localScaleStart, localScaleEnd, progress));
}

void RectTransform::Reset() { CopyBits(task, flag); }

void RectTransform::Execute(Animation& animation, float progress) {
  engine::RectTransform* rect = animation.RectTransform();
  if (!rect) return;
  if (flag[0]) rect->SetAnchoredPosition3D(Between(anchoredPositionStart, anchoredPositionEnd, progress));
  if (flag[1]) rect->transform().SetLocalEulerAngles(Between(localEulerAnglesStart, localEulerAnglesEnd, progress));
  if (flag[2]) rect->transform().SetLocalScale(Between(localScaleStart, localScaleEnd, progress));
  // Each index is the bit number of its Task value: SizeDelta is 8, so flag 3.
  if (flag[3]) rect->SetSizeDelta(Between(sizeDeltaStart, sizeDeltaEnd, progress));
  if (flag[4]) rect->SetAnchorMin(Between(anchorMinStart, anchorMinEnd, progress));
  if (flag[5]) rect->SetAnchorMax(Between(anchorMaxStart, anchorMaxEnd, progress));
  if (flag[6]) rect->SetPivot(Between(pivotStart, pivotEnd, progress));
}

}  // namespace KIT::Animation
