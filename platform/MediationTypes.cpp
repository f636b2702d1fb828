/*
 * Maps each advert format to the fixed text the callbacks carry; a value outside the enum falls
 * back to "INTER".
 */
#include "platform/MediationTypes.h"

namespace platform {

const char* FormatText(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "INTER";
    case AdFormat::Rewarded: return "REWARDED";
    case AdFormat::Banner: return "BANNER";
    case AdFormat::MRec: return "MREC";
    case AdFormat::AppOpen: return "APP_OPEN";
  }
  return "INTER";
}

}  // namespace platform
