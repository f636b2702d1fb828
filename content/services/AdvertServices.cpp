/*
 * Assembles the object that carries the four advert formats and the manager over them, then fills
 * in the manager's unit ids for Android and iOS. The object stays detached until the ids are set,
 * and is attached last.
 */
#include "content/services/AdvertServices.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "services/sdk/Banner.h"
#include "services/sdk/Interstitials.h"
#include "services/sdk/Mrec.h"
#include "services/sdk/Rewarded.h"

namespace Content {
namespace {

// Lists the ids from high to low: Tiers("house_ios_", "inter") gives house_ios_inter_high,
// house_ios_inter_mid and house_ios_inter_low.
std::vector<std::string> Tiers(const std::string& prefix, const std::string& format) {
  return {prefix + format + "_high", prefix + format + "_mid", prefix + format + "_low"};
}

}  // namespace

VelquorSDK::MediationManager* BuildMediationManager() {
  auto object = engine::GameObject::CreateDetached("MediationManager");
  object->AddComponent<VelquorSDK::Interstitials>();
  object->AddComponent<VelquorSDK::Rewarded>();
  object->AddComponent<VelquorSDK::Banner>();
  object->AddComponent<VelquorSDK::Mrec>();
  auto* manager = object->AddComponent<VelquorSDK::MediationManager>();
  manager->INTERSTITIAL_LIST_ANDROID_ID = Tiers("house_", "inter");
  manager->INTERSTITIAL_LIST_IOS_ID = Tiers("house_ios_", "inter");
  manager->REWARDED_LIST_ANDROID_ID = Tiers("house_", "rewarded");
  manager->REWARDED_LIST_IOS_ID = Tiers("house_ios_", "rewarded");
  manager->BANNER_ANDROID_ID = "house_banner";
  manager->BANNER_IOS_ID = "house_ios_banner";
  manager->MREC_ANDROID_ID = "house_mrec";
  manager->MREC_IOS_ID = "house_ios_mrec";
  // The move gives the object away, so `manager` is fetched before it and is what the caller gets.
  engine::GameObject::Attach(std::move(object));
  return manager;
}

}  // namespace Content
