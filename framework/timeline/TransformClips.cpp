/*
 * Moves five transform properties in the same two steps. OnStart hands StartVector a reader for
 * the property, which is used only when the current value is wanted and no start is fixed yet;
 * OnProgress writes the value computed for the progress, or nothing without a target. Reader and
 * setter must name the same property in the same space, or the clip would jump at its start.
 */
#include "framework/timeline/TransformClips.h"

#include "framework/timeline/VectorClip.h"

namespace KIT::Timeline {

void Position::OnStart(bool reverse) {
  detail::StartVector(position, Component(), reverse, [](engine::Transform& t) { return t.position(); });
}

void Position::OnProgress(float progress) {
  if (engine::Transform* t = Component()) t->SetPosition(position.Process(progress));
}

void LocalPosition::OnStart(bool reverse) {
  detail::StartVector(localPosition, Component(), reverse, [](engine::Transform& t) { return t.localPosition(); });
}

void LocalPosition::OnProgress(float progress) {
  if (engine::Transform* t = Component()) t->SetLocalPosition(localPosition.Process(progress));
}

void Rotate::OnStart(bool reverse) {
  detail::StartVector(eulerAngles, Component(), reverse, [](engine::Transform& t) { return t.eulerAngles(); });
}

void Rotate::OnProgress(float progress) {
  // Angles are blended as plain numbers: from 350 to 10 the halfway value is 180, the long way
  // round.
  if (engine::Transform* t = Component()) t->SetEulerAngles(eulerAngles.Process(progress));
}

void LocalRotate::OnStart(bool reverse) {
  detail::StartVector(localEulerAngles, Component(), reverse, [](engine::Transform& t) { return t.localEulerAngles(); });
}

void LocalRotate::OnProgress(float progress) {
  if (engine::Transform* t = Component()) t->SetLocalEulerAngles(localEulerAngles.Process(progress));
}

void Scale::OnStart(bool reverse) {
  detail::StartVector(localScale, Component(), reverse, [](engine::Transform& t) { return t.localScale(); });
}

void Scale::OnProgress(float progress) {
  if (engine::Transform* t = Component()) t->SetLocalScale(localScale.Process(progress));
}

}  // namespace KIT::Timeline
