/*
 * Drives an interface skeleton and offers two ways to hear an animation end. Actions given to
 * SetAnim hang on the entry they came with and run at each completion. The evtComplate action is
 * heard by one listener on the whole state, runs once and is dropped by Stop, which disabling and
 * destroying also call. Skins and tints go straight to the skeleton.
 */
#include "screens/views/SkeletonUIBase.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

void SkeletonUIBase::Awake() {
  engine::SkeletonGraphic* graphic = AnimSke();
  if (!graphic) return;
  // OnDestroy takes the listener off this graphic, even if animmation has been pointed at another
  // since.
  listened_ = animmation;
  completeToken_ = graphic->AnimationState().Complete.Add([this](engine::TrackEntry&) {
    if (!evtComplate) return;
    // Emptied before the call, so the action can set a new evtComplate for the next completion
    // without losing it.
    auto action = std::exchange(evtComplate, nullptr);
    action();
  });
}

void SkeletonUIBase::OnDisable() { Stop(); }

void SkeletonUIBase::OnDestroy() {
  Stop();
  if (engine::SkeletonGraphic* graphic = listened_.get()) graphic->AnimationState().Complete.Remove(completeToken_);
}

void SkeletonUIBase::SetAnim(int trackIndex, const std::string& animationName, bool loop, Action callBack,
                             EventAction eventCallback) {
  engine::SkeletonGraphic* graphic = AnimSke();
  std::shared_ptr<engine::TrackEntry> entry;
  if (graphic) entry = graphic->AnimationState().SetAnimation(0, animationName, loop);
  if (!entry) {
    // No graphic, or one without that animation (the runtime logs it).
    if (callBack) callBack();
    return;
  }
  if (callBack) entry->Complete.Add([callBack](engine::TrackEntry&) { callBack(); });
  if (eventCallback) {
    entry->Event.Add([eventCallback](engine::TrackEntry&, const engine::SkeletonEvent& e) { eventCallback(e); });
  }
}

void SkeletonUIBase::AnimIdle(int trackIndex, bool loop, Action callBack) {
  SetAnim(0, animIdle, loop, std::move(callBack));
}

// Touches only the pending action; the animation and the actions given to SetAnim go on.
void SkeletonUIBase::Stop() { evtComplate = nullptr; }

void SkeletonUIBase::AddSkin(const std::string& skinAdd) {
  // The view selects the overload that takes a name. Unlike SetSkin below, the slots are not reset
  // here.
  if (engine::SkeletonGraphic* graphic = AnimSke()) graphic->Skeleton().SetSkin(std::string_view(skinAdd));
}

void SkeletonUIBase::SetSkin(const std::string& skinAdd) {
  engine::SkeletonGraphic* graphic = AnimSke();
  if (!graphic) return;
  graphic->Skeleton().SetSkin(graphic->Skeleton().Data().FindSkin(skinAdd));
  graphic->Skeleton().SetSlotsToSetupPose();
}

void SkeletonUIBase::SetSkinByColor(engine::Color color) {
  engine::SkeletonGraphic* graphic = AnimSke();
  if (!graphic) return;
  auto listed = [](const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  for (engine::Slot& slot : graphic->Skeleton().Slots()) {
    const std::string& name = slot.Data().name;
    // Tested before the weapon list, so a slot in both lists, or a weapon slot named "eff_blade",
    // keeps its colour. The lists need the whole name, while "eff" may stand anywhere in it.
    if (listed(ignoreSlots, name) || name.find("eff") != std::string::npos) {
      engine::Log::Info("Ignore " + name);
    } else if (listed(lstSlotWeapon, name)) {
      slot.color = engine::Color(0, 0, 1, 1);
    } else {
      slot.color = color;
    }
  }
}
