/*
 * Drives one medium rectangle view through the mediation service. InitializeMRecAds creates it,
 * hooks the load and click events and leaves it hidden; until that succeeds, showing and moving do
 * nothing. A failed load leads through OnLoadFailed and a growing wait to LoadMrec, which creates
 * the view again.
 */
#include "services/sdk/Mrec.h"

#include "engine/render/Screen.h"
#include "framework/core/RoutineUtils.h"
#include "platform/MediationClient.h"
#include "services/sdk/AdBackOff.h"
#include "services/sdk/EventHook.h"
#include "services/sdk/MediationManager.h"
#include "services/sdk/VQ_Utils.h"

namespace VelquorSDK {
namespace {
platform::MediationClient& Client() { return platform::MediationClient::Instance(); }
}  // namespace

void Mrec::InitializeMRecAds(platform::AdViewPosition at) {
  position = at;
  MediationManager* manager = GetComponent<MediationManager>();
  const std::string id = manager ? manager->MREC_ID() : std::string();
  // Leaving here keeps _isInit false, which turns ShowMrec and UpdateMrecPosition into no-ops.
  if (id.empty()) {
    VQ_Utils::Log("MrecAd key empty, Aborting", engine::LogLevel::Warning);
    return;
  }
  _mrecAdUnitId = id;
  Client().CreateMRec(_mrecAdUnitId, position);
  platform::AdCallbacks& callbacks = Client().MRecCallbacks;
  unhook_.push_back(Hook(callbacks.OnAdLoadedEvent, [this](std::string, platform::AdInfo) { _retryAttempt = 0; }));
  unhook_.push_back(Hook(callbacks.OnAdLoadFailedEvent, [this](std::string, platform::AdError) { OnLoadFailed(); }));
  unhook_.push_back(Hook(callbacks.OnAdClickedEvent,
                         [](std::string, platform::AdInfo) { MediationManager::SetIsSkipResumeAds(true); }));
  // Must be set before the ShowMrec call below, which otherwise returns without hiding the new
  // view.
  _isInit = true;
  VQ_Utils::Log("Initialize MRecAds");
  ShowMrec(false);
}

void Mrec::ShowMrec(bool isEnable) {
  if (!_isInit) return;
  if (isEnable) {
    Client().ShowMRec(_mrecAdUnitId);
    isShowing = true;
  } else {
    Client().HideMRec(_mrecAdUnitId);
    isShowing = false;
  }
}

void Mrec::OnLoadFailed() {
  // Counted before the wait is computed, so the first failure asks for the back-off of attempt 1.
  // A successful load sets the count back to 0.
  ++_retryAttempt;
  KIT::Utils::RoutineUtils::WaitInvoke(this, BackOffSeconds(_retryAttempt, kMaxBackOffExponent), [this] { LoadMrec(); });
}

void Mrec::LoadMrec() {
  Client().CreateMRec(_mrecAdUnitId, position);
  ShowMrec(false);
}

void Mrec::UpdateMrecPosition(bool isDefault) {
  UpdateMrecPosition(isDefault ? CustomMRECPosition::Center : CustomMRECPosition::CenterUp);
}

void Mrec::UpdateMrecPosition(CustomMRECPosition customMrecPosition) {
  if (!_isInit) return;
  // The centred place is known to the service by name, so it needs no safe area or screen density.
  if (customMrecPosition == CustomMRECPosition::Center) {
    Client().UpdateMRecPosition(_mrecAdUnitId, platform::AdViewPosition::Centered);
    return;
  }
  // When no offset comes back, the view stays where it is.
  if (auto offset = MrecOffsetDp(customMrecPosition, engine::Screen::safeArea(), engine::Screen::dpi())) {
    Client().UpdateMRecPosition(_mrecAdUnitId, *offset);
  }
}

void Mrec::OnDestroy() { Unhook(unhook_); }

}  // namespace VelquorSDK
