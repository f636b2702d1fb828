#pragma once
// The advert services' object of the entry scene: the mediation manager
// with its four formats and the unit ids of our advert account (the house
// adverts of the mediation stand-in; "Settings/services" gives their fill).
// It keeps itself across the scene load; the consent gate starts it.
//
//   interstitial tiers  house_inter_high, house_inter_mid, house_inter_low
//   rewarded tiers      house_rewarded_high, house_rewarded_mid, house_rewarded_low
//   banner              house_banner (adaptive, at the bottom centre)
//   medium rectangle    house_mrec (centred)
// The iPhone's ids carry "_ios" after "house".
#include "services/sdk/MediationManager.h"

namespace Content {

VelquorSDK::MediationManager* BuildMediationManager();

}  // namespace Content
