/*
 * Plays keyed clips on an object tree. Play looks a clip up by name and writes its first pose,
 * Update advances the clock and samples again, and Sample resolves each curve's object by path on
 * every call before writing the interpolated value. The playing clip is held by its own shared
 * pointer, apart from the list of known clips.
 */
#include "engine/ui/ClipPlayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Needs at least one key, which Sample checks. Keys of 1 at time 0 and 3 at time 0.5 give 2 at
// 0.25.
Vector3 ValueAt(const std::vector<AnimationClip::Key>& keys, float time) {
  if (time <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const AnimationClip::Key& a = keys[i - 1];
    const AnimationClip::Key& b = keys[i];
    // Strictly less, so a time equal to a key's moves on to the next pair; of two keys at one time
    // the later wins, which makes a jump.
    if (time < b.time) {
      const float span = b.time - a.time;
      return Vector3::Lerp(a.value, b.value, span > 0 ? (time - a.time) / span : 1);
    }
  }
  return keys.back().value;
}

void Write(GameObject& object, AnimationClip::Property property, Vector3 value) {
  switch (property) {
    case AnimationClip::Property::LocalScale:
      object.transform().SetLocalScale(value);
      break;
    case AnimationClip::Property::AnchoredPosition:
      if (auto* rect = object.GetComponent<RectTransform>()) rect->SetAnchoredPosition({value.x, value.y});
      break;
    case AnimationClip::Property::Alpha:
      for (Graphic* g : object.GetComponents<Graphic>()) {
        Color c = g->color();
        c.a = value.x;
        g->SetColor(c);
      }
      break;
  }
}

}  // namespace

void AnimationClip::Sample(GameObject& root, float time) const {
  for (const Curve& curve : curves) {
    if (curve.keys.empty()) continue;
    GameObject* object = curve.path.empty() ? &root : root.Find(curve.path);
    if (!object) continue;
    Write(*object, curve.property, ValueAt(curve.keys, time));
  }
}

void ClipPlayer::AddClip(AnimationClipRef clip) {
  if (!clip) return;
  auto same = std::find_if(clips_.begin(), clips_.end(), [&](const AnimationClipRef& c) { return c->name == clip->name; });
  // Replacing the clip that is playing leaves playing_ on the old one until it ends or Play is
  // called again.
  if (same != clips_.end()) {
    *same = std::move(clip);
  } else {
    clips_.push_back(std::move(clip));
  }
}

AnimationClipRef ClipPlayer::GetClip(const std::string& name) const {
  for (const AnimationClipRef& c : clips_) {
    if (c->name == name) return c;
  }
  return nullptr;
}

bool ClipPlayer::Play(const std::string& name) {
  Stop();
  AnimationClipRef clip = GetClip(name);
  if (!clip) {
    Log::Warning("ClipPlayer on '" + gameObject().name() + "' has no clip '" + name + "'");
    return false;
  }
  playing_ = std::move(clip);
  playing_->Sample(gameObject(), 0);
  return true;
}

void ClipPlayer::Stop() {
  playing_.reset();
  time_ = 0;
}

bool ClipPlayer::IsPlaying(const std::string& name) const { return playing_ && playing_->name == name; }

void ClipPlayer::Update() {
  if (!playing_) return;
  time_ += Time::deltaTime();
  // The last sample is taken at the length itself, not past it: at length 0.3, a clock of 0.306
  // still writes the pose at 0.3. It comes before Stop, which drops the clip. A clip of length 0
  // ends on its first update.
  if (time_ >= playing_->length) {
    playing_->Sample(gameObject(), playing_->length);
    Stop();
    return;
  }
  playing_->Sample(gameObject(), time_);
}

}  // namespace engine
