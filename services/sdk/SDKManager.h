#pragma once
// The SDK layer's sinks: analytics events without parameters and
// install-attribution events. Its object keeps itself across the scene
// load. At creation it points the attribution client at its host; before
// its first frame it starts the game analytics client and the attribution
// client's advert-revenue connector.
#include <map>
#include <string>

#include "framework/core/VQ_Singleton.h"

namespace VelquorSDK {

class SDKManager : public VQ_Singleton<SDKManager> {
 public:
  // Through the analytics manager: sent once the analytics client has
  // started, queued before; dropped with a warning once the manager has been
  // destroyed.
  static void AddTrackingEvent(const std::string& name);
  // Sends the attribution event with no values, then logs its name. An
  // error of the attribution client is logged and the caller goes on.
  static void PushAttributionEvent(const std::string& name);
  static void PushAttributionEvent(const std::string& name, const std::map<std::string, std::string>& values);

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace VelquorSDK
