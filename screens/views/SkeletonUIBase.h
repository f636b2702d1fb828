#pragma once
// The game's calls on a skeleton drawn in the interface: animations, always
// on track 0, skins, and a tint of every slot that spares the effect slots
// and paints the weapon slots blue. Without a graphic an animation runs its
// completion action at once. The pending evtComplate is heard on the
// graphic set when the wrapper is created.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonGraphic.h"

class SkeletonUIBase : public engine::Component {
 public:
  using Action = std::function<void()>;
  using EventAction = std::function<void(const engine::SkeletonEvent&)>;

  engine::Ref<engine::SkeletonGraphic> animmation;
  std::string animIdle;
  std::vector<std::string> ignoreSlots;    // left alone by SetSkinByColor
  std::vector<std::string> lstSlotWeapon;  // painted blue by SetSkinByColor
  // Runs once at the next completion of any animation, then is cleared.
  Action evtComplate;

  engine::SkeletonGraphic* AnimSke() const { return animmation.get(); }
  const std::string& StrAnimIdle() const { return animIdle; }

  // Plays on track 0 whatever trackIndex says; callBack runs at each
  // completion, eventCallback gets the entry's animation events.
  void SetAnim(int trackIndex, const std::string& animationName, bool loop, Action callBack = {},
               EventAction eventCallback = {});
  void AnimIdle(int trackIndex, bool loop, Action callBack = {});
  // Drops the pending evtComplate.
  void Stop();
  // The skeleton's skin of that name.
  void AddSkin(const std::string& skinAdd);
  // The skin of that name (none when the skeleton lacks it), with the slots
  // put back in their setup pose.
  void SetSkin(const std::string& skinAdd);
  // Every slot takes `color`, except the ignored ones and those whose name
  // contains "eff" (each logged), and the weapon slots, which turn blue.
  void SetSkinByColor(engine::Color color);

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::SkeletonGraphic> listened_;  // the graphic whose completions are heard
  engine::ListenerToken completeToken_ = 0;
};
