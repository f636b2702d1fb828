#pragma once
// The advert layer's pause signal, owned down here so that the battle can
// listen to it without including the advert layer: raised with true when a
// full-screen, rewarded or app-open advert is about to show and with false
// when it closes or fails to show. It is VelquorSDK::MediationManager's
// OnAdsStateChange, raised only by its ToggleIsShowingAds; the level manager
// pauses on it. Per run.
#include "engine/core/Event.h"

namespace Game::Battle {

class AdsPauseSignal {
 public:
  static engine::Event<bool>& OnAdsStateChange();
};

}  // namespace Game::Battle
