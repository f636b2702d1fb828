#pragma once
// The medium rectangle (a 300 x 250 dp advert view). Created once at
// initialisation at its position and hidden; unlike the banner it has no
// wanted state: a load shows nothing, and after a failed load it is made
// again at its position, hidden, after the banner's back-off, so a medium
// rectangle that was showing stays hidden until it is asked for again. It
// moves to the service's centred place or to the offsets of
// CustomMRECPosition. A click means the next return from the background
// shows no advert.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform/MediationTypes.h"
#include "services/sdk/CustomMRECPosition.h"

namespace VelquorSDK {

class Mrec : public engine::Component {
 public:
  static constexpr int kMaxBackOffExponent = 5;

  // A placeholder until initialisation sets the real id.
  std::string _mrecAdUnitId = "MREC_AD_UNIT_ID";
  bool _isInit = false;
  int _retryAttempt = 0;
  bool isShowing = false;
  platform::AdViewPosition position = platform::AdViewPosition::Centered;

  void InitializeMRecAds(platform::AdViewPosition position);
  void ShowMrec(bool isEnable);
  void LoadMrec();
  // True: the service's centred place; false: the CenterUp offsets.
  void UpdateMrecPosition(bool isDefault);
  void UpdateMrecPosition(CustomMRECPosition customMrecPosition);
  bool IsShow() const { return isShowing; }

 protected:
  void OnDestroy() override;

 private:
  void OnLoadFailed();

  std::vector<std::function<void()>> unhook_;
};

}  // namespace VelquorSDK
