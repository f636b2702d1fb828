/*
 * Passes event names on to two clients: tracking events go through the analytics manager,
 * attribution events through the shared Send helper. The senders are static and use no state of an
 * SDKManager object. Awake sets the attribution host before Start starts that client's
 * advert-revenue connector.
 */
#include "services/sdk/SDKManager.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "platform/AttributionClient.h"
#include "platform/GameAnalyticsClient.h"
#include "services/sdk/AnalyticsManager.h"
#include "services/sdk/VQ_Config.h"
#include "services/sdk/VQ_Utils.h"

namespace VelquorSDK {
namespace {

// Turns an exception derived from std::exception into an error log and false, so a failing
// attribution client does not unwind into the caller.
bool Send(const std::string& name, const std::map<std::string, std::string>& values) {
  try {
    platform::AttributionClient::Instance().SendEvent(name, values);
    return true;
  } catch (const std::exception& e) {
    VQ_Utils::Log("Attribution event " + name + " failed: " + e.what(), engine::LogLevel::Error);
    return false;
  }
}

}  // namespace

void SDKManager::AddTrackingEvent(const std::string& name) {
  if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
    analytics->LogEvent(name);
  } else {
    VQ_Utils::Log("The analytics manager is gone; the event " + name + " is dropped", engine::LogLevel::Warning);
  }
}

void SDKManager::PushAttributionEvent(const std::string& name) {
  // The name is logged just on success, as Send has already logged a failure; the overload with
  // values stays silent on success.
  if (Send(name, {})) VQ_Utils::Log(name);
}

void SDKManager::PushAttributionEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  Send(name, values);
}

void SDKManager::Awake() {
  platform::AttributionClient::Instance().SetHost("", VQ_Config::ATTRIBUTION_HOST);
  engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void SDKManager::Start() {
  platform::GameAnalyticsClient::Instance().Initialize();
  VQ_Utils::Log("Game analytics started");
  platform::AttributionClient::Instance().AdRevenue().Start();
  VQ_Utils::Log("Advert revenue connector started");
}

}  // namespace VelquorSDK
