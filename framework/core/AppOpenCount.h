#pragma once
// The number of app launches, kept under "app_open_count" (default 0). The
// entry-scene base writes it at every launch; the advert facade hands the
// same value out as KitSDK::AppOpenCount.
#include "framework/core/KitInt.h"

namespace KIT {

KitInt& AppOpenCount();

}  // namespace KIT
