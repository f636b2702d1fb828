/*
 * Drives a world skeleton through its animation state. SetAnim starts an entry and hangs the
 * caller's actions on it, and DOAnimIdle and SetTimeAnim both go through it. Separately, Awake
 * puts one listener on the whole state, which passes events on to AnimationEvent until OnDestroy
 * takes it off. Fade keeps its own tween handle and writes the alpha itself, while skins are set
 * straight on the skeleton.
 */
#include "screens/views/SkeletonBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Motion.h"

void SkeletonBase::Awake() {
  engine::SkeletonAnimation* skeleton = Anim();
  if (!skeleton) return;
  // Remembers which skeleton got the listener: animmation is public and may point elsewhere later,
  // but the token belongs to this one.
  relayed_ = animmation;
  relayToken_ = skeleton->AnimationState().Event.Add([this](engine::TrackEntry& entry, const engine::SkeletonEvent& e) {
    if (AnimationEvent.HasListeners()) AnimationEvent.Invoke(entry, e);
  });
}

void SkeletonBase::OnDisable() { tween.Kill(); }

void SkeletonBase::OnDestroy() {
  // The listener captures this, so it must not outlive the component.
  if (engine::SkeletonAnimation* skeleton = relayed_.get()) skeleton->AnimationState().Event.Remove(relayToken_);
}

float SkeletonBase::SetAnim(int trackIndex, const std::string& animationName, bool loop, Action callBack,
                            EventAction eventCallback, float timeScale, float mixDuration) {
  engine::SkeletonAnimation* skeleton = Anim();
  std::shared_ptr<engine::TrackEntry> entry;
  if (skeleton) entry = skeleton->AnimationState().SetAnimation(trackIndex, animationName, loop);
  if (!entry) {
    // No skeleton, or one without that animation (the runtime logs it).
    if (callBack) callBack();
    return 0;
  }
  // Replaced only when an entry has started; after a failed call it still holds the previous one.
  trackEntry = entry;
  entry->SetTimeScale(timeScale);
  entry->SetMixDuration(mixDuration);
  // Hung on the entry, not on the state, so the action answers for this play alone. The lambda
  // keeps its own copy because a loop calls it again and again.
  if (callBack) entry->Complete.Add([callBack](engine::TrackEntry&) { callBack(); });
  if (eventCallback) {
    entry->Event.Add([eventCallback](engine::TrackEntry&, const engine::SkeletonEvent& e) { eventCallback(e); });
  }
  // An animation 2 s long played at time scale 2 returns 2, though it ends after 1 s.
  return entry->GetAnimation().duration;
}

float SkeletonBase::DOAnimIdle(int trackIndex, bool loop, Action callBack) {
  // An empty list must stop here, as there would be no valid index to draw.
  if (idleAnimNames.empty()) {
    engine::Log::Warning("SkeletonBase on '" + gameObject().name() + "' has no idle animation to play");
    if (callBack) callBack();
    return 0;
  }
  const int pick = engine::Random::Range(0, static_cast<int>(idleAnimNames.size()));
  return SetAnim(trackIndex, idleAnimNames[static_cast<std::size_t>(pick)], loop, std::move(callBack));
}

float SkeletonBase::SetTimeAnim(int trackIndex, const std::string& animationName, bool loop) {
  SetAnim(trackIndex, animationName, loop);
  engine::SkeletonAnimation* skeleton = Anim();
  if (!skeleton) return 0;
  auto current = skeleton->AnimationState().GetCurrent(0);
  return current ? current->TrackTime() : 0;
}

void SkeletonBase::Fade(bool appear, float timeFade, Action callback) {
  // The old fade has to end first, or two tweens would write the same alpha.
  tween.Kill();
  const float from = appear ? 0.0f : 1.0f;
  // Looks the skeleton up at every write, so one that goes away in mid-fade is skipped.
  auto write = [this](float alpha) {
    if (engine::SkeletonAnimation* skeleton = Anim()) skeleton->Skeleton().SetAlpha(alpha);
  };
  // Written at once, so the old alpha is not seen until the tween's first step.
  write(from);
  // 1 - from is the opposite end: 0 runs to 1, and 1 runs to 0. The link to this component matters
  // because write captures it.
  engine::glide::Motion fade = engine::glide::Float(from, 1 - from, timeFade, write).LinkTo(*this);
  if (callback) fade = std::move(fade).OnComplete(std::move(callback));
  tween = fade.Play();
}

bool SkeletonBase::HasAnim(std::string_view animationName) const {
  engine::SkeletonAnimation* skeleton = Anim();
  if (!skeleton) return false;
  const auto& animations = skeleton->Skeleton().Data().animations;
  // A substring match that respects case: "run" is found in "hero/run_fast", and an empty name
  // matches the first animation there is.
  return std::any_of(animations.begin(), animations.end(),
                     [&](const engine::Animation& a) { return a.name.find(animationName) != std::string::npos; });
}

void SkeletonBase::SetOrder(int order) {
  if (engine::SkeletonAnimation* skeleton = Anim()) skeleton->SetSortingOrder(order);
}

void SkeletonBase::SetSkin(const std::vector<std::string>& lstSkin) {
  engine::SkeletonAnimation* skeleton = Anim();
  if (!skeleton) return;
  // A fresh skin collects the parts, so the skins in the skeleton's data are only read.
  auto skin = std::make_shared<engine::Skin>("Skin");
  for (const std::string& name : lstSkin) {
    auto found = skeleton->Skeleton().Data().FindSkin(name);
    if (!found) {
      engine::Log::Warning("SkeletonBase on '" + gameObject().name() + "': no skin '" + name + "', left out");
      continue;
    }
    skin->AddSkin(*found);
  }
  skeleton->Skeleton().SetSkin(std::move(skin));
  // Follows SetSkin so that the setup pose is taken with the new skin in place.
  skeleton->Skeleton().SetSlotsToSetupPose();
}

void SkeletonBase::CheckPos() {
  if (engine::SkeletonAnimation* skeleton = Anim()) skeleton->Skeleton().SetSlotsToSetupPose();
}

std::string SkeletonBase::GetAnimByEnemyAndWeapon(const std::string& enemyID, bool win, const std::string& weapon) {
  return enemyID + "/" + enemyID + (win ? "_win" : "_lose") + "_" + weapon;
}
