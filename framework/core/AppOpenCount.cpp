/*
 * Keeps the launch counter in the current runtime's state, so its callers share one object and one
 * fallback.
 */
#include "framework/core/AppOpenCount.h"

#include "engine/core/Runtime.h"

namespace KIT {
namespace {
struct AppOpenCountState {
  KitInt count{"app_open_count", 0};
};
}  // namespace

KitInt& AppOpenCount() { return engine::Runtime::Current().Global<AppOpenCountState>().count; }

}  // namespace KIT
