#pragma once
// The advert cover's closing as the interstitial reaches it when an advert
// ends: the advert facade, which owns the cover, installs its close here at
// its start. Nothing happens while none is installed.
#include <functional>

namespace VelquorSDK {

class AdCoverHook {
 public:
  static void SetClose(std::function<void()> close);
  static void Close();
};

}  // namespace VelquorSDK
