#pragma once
// The game's calls on a skeleton in the world: animations on tracks with a
// time scale and a mix, a random idle, the relay of animation events, fades,
// skins and the drawing order. Every call copes with a missing skeleton: an
// animation that cannot play runs its completion action at once and reports
// a length of 0, so whoever waits on it goes on.
//
// The fade is an interface tween (glide) on the game's scaled time with the
// library's default ease, not an in-house tween, so an advert pause does not
// hold it; disabling the component ends it without its action.
//
// The event relay listens to the skeleton set when the wrapper is created,
// so a template sets animmation before the object joins the scene.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/Handle.h"

class SkeletonBase : public engine::Component {
 public:
  using Action = std::function<void()>;
  using EventAction = std::function<void(const engine::SkeletonEvent&)>;

  engine::Ref<engine::SkeletonAnimation> animmation;
  std::vector<std::string> idleAnimNames;
  std::shared_ptr<engine::TrackEntry> trackEntry;  // the entry of the last SetAnim
  engine::glide::Handle tween;                     // the running fade
  // Every animation event of the skeleton, on any track.
  engine::Event<engine::TrackEntry&, const engine::SkeletonEvent&> AnimationEvent;

  engine::SkeletonAnimation* Anim() const { return animmation.get(); }

  // Plays the animation on the track; callBack runs at each completion (the
  // end of every loop), eventCallback gets the entry's animation events.
  // Returns the animation's length in seconds, whatever the time scale.
  virtual float SetAnim(int trackIndex, const std::string& animationName, bool loop, Action callBack = {},
                        EventAction eventCallback = {}, float timeScale = 1, float mixDuration = 0);
  // One of idleAnimNames, drawn at random.
  virtual float DOAnimIdle(int trackIndex, bool loop, Action callBack = {});
  // Plays the animation and returns the track time of track 0's entry.
  float SetTimeAnim(int trackIndex, const std::string& animationName, bool loop);
  // From alpha 0 up to 1 (appear) or from 1 down to 0, whatever the alpha
  // was, over timeFade seconds; callback runs at the end. A new fade ends
  // the running one without its action.
  void Fade(bool appear, float timeFade, Action callback = {});
  // Whether some animation's name contains animationName.
  bool HasAnim(std::string_view animationName) const;
  void SetOrder(int order);
  // A new skin "Skin" made of the named skins, in order, with the slots put
  // back in their setup pose. A name the skeleton lacks is logged and skipped.
  void SetSkin(const std::vector<std::string>& lstSkin);
  // The slots back in their setup pose.
  void CheckPos();
  // "e1", win, "w" -> "e1/e1_win_w".
  static std::string GetAnimByEnemyAndWeapon(const std::string& enemyID, bool win, const std::string& weapon);

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::SkeletonAnimation> relayed_;  // the skeleton whose events are relayed
  engine::ListenerToken relayToken_ = 0;
};
