/*
 * Forwards the chest's questions to callbacks kept in one Hud per runtime. Install replaces the
 * whole set and Clear empties it. Each getter tests its own callback before calling it, so a
 * partly filled Hud still answers with defaults for the rest.
 */
#include "screens/views/ChestHudSeam.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

ChestHudSeam::Hud& State() { return engine::Runtime::Current().Global<ChestHudSeam::Hud>(); }

}  // namespace

void ChestHudSeam::Install(Hud hud) { State() = std::move(hud); }

void ChestHudSeam::Clear() { State() = {}; }

bool ChestHudSeam::IsAnyPopupActive() {
  const auto& fn = State().IsAnyPopupActive;
  return fn && fn();
}

ChestPopup* ChestHudSeam::GetChestPopup() {
  const auto& fn = State().GetChestPopup;
  if (!fn) {
    engine::Log::Error("no HUD to open the chest popup");
    return nullptr;
  }
  return fn();
}

double ChestHudSeam::PriceOfMelee() {
  const auto& fn = State().PriceOfMelee;
  return fn ? fn() : 0;
}

double ChestHudSeam::PriceOfRange() {
  const auto& fn = State().PriceOfRange;
  return fn ? fn() : 0;
}
