/*
 * Animates interface rectangles in two steps: OnStart prepares the data for the play's direction,
 * then OnProgress turns progress into values and writes them. Anchor passes its data straight to
 * UpdateFunc, while AnchorPosition and SizeDelta go through StartVector with a getter for the
 * rectangle's current value.
 */
#include "framework/timeline/RectClips.h"

#include "framework/timeline/VectorClip.h"

namespace KIT::Timeline {

void Anchor::Reset() {
  anchorMin.ResetOverrideStart();
  anchorMax.ResetOverrideStart();
  pivot.ResetOverrideStart();
}

void Anchor::OnStart(bool reverse) {
  anchorMin.UpdateFunc(reverse);
  anchorMax.UpdateFunc(reverse);
  pivot.UpdateFunc(reverse);
}

void Anchor::OnProgress(float progress) {
  engine::RectTransform* rect = Component();
  // One test covers all three writes; a destroyed rectangle reads as null.
  if (!rect) return;
  rect->SetAnchorMin(anchorMin.Process(progress));
  rect->SetAnchorMax(anchorMax.Process(progress));
  rect->SetPivot(pivot.Process(progress));
}

void AnchorPosition::OnStart(bool reverse) {
  // The target may be null here, since a start is passed on without one.
  detail::StartVector(anchoredPosition3D, Component(), reverse,
                      [](engine::RectTransform& rect) { return rect.anchoredPosition3D(); });
}

void AnchorPosition::OnProgress(float progress) {
  if (engine::RectTransform* rect = Component()) rect->SetAnchoredPosition3D(anchoredPosition3D.Process(progress));
}

void SizeDelta::OnStart(bool reverse) {
  detail::StartVector(sizeDelta, Component(), reverse,
                      [](engine::RectTransform& rect) { return engine::Vector3(rect.sizeDelta()); });
}

void SizeDelta::OnProgress(float progress) {
  if (engine::RectTransform* rect = Component()) rect->SetSizeDelta(sizeDelta.Process(progress));
}

}  // namespace KIT::Timeline
