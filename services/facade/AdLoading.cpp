/*
 * Puts a cover over the screen around an advert. Open notes whether the banner is up, hides the
 * banner and the MREC and activates one container; Close deactivates the containers and brings
 * back a noted banner. The current cover and that note live in runtime-wide state, where the
 * static calls find them. Close is also reached through the advert hook and after the application
 * regains focus.
 */
#include "services/facade/AdLoading.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "services/facade/KitSDK.h"
#include "services/facade/RunningCharacter.h"
#include "services/sdk/AdCoverHook.h"
#include "services/sdk/MediationManager.h"

namespace KIT::Template::Scripts {
namespace {

struct CoverState {
  engine::Ref<AdLoading> instance;
  bool lastShowAdsBanner = false;
};

CoverState& State() { return engine::Runtime::Current().Global<CoverState>(); }

bool BannerShowing() {
  using VelquorSDK::MediationManager;
  // If a manager neither exists nor stands in the scene there is no banner, so Instance() is asked
  // only when one is known to be there.
  if (!MediationManager::Exists() && !engine::GameObject::FindObjectOfType<MediationManager>()) return false;
  MediationManager* mediation = MediationManager::Instance();
  return mediation && mediation->IsShowBanner();
}

}  // namespace

AdLoading* AdLoading::Instance() { return State().instance.get(); }

bool AdLoading::lastShowAdsBanner() { return State().lastShowAdsBanner; }

void AdLoading::Awake() {
  State().instance = engine::Ref<AdLoading>(this);
  engine::GameObject::DontDestroyOnLoad(&gameObject());
  // The lambda captures nothing and Close looks the cover up itself, so a call after this object
  // is gone only logs a warning.
  VelquorSDK::AdCoverHook::SetClose([] { AdLoading::Close(); });
}

void AdLoading::OnDestroy() {
  CoverState& state = State();
  // A later cover may have taken the place, and destroying an older one must not clear it.
  if (state.instance.get() == this) state.instance.reset();
}

void AdLoading::ReloadAsset() { Game::Scripts::ShowRandomRunningCharacter(skeletonGraphic.get(), randomSkeletonAssets); }

void AdLoading::Open() {
  AdLoading* cover = Instance();
  if (!cover || cover->containers.empty()) {
    engine::Log::Warning(cover ? "AdLoading: the advert cover has no container to show"
                               : "AdLoading: there is no advert cover to open");
    return;
  }
  cover->ReloadAsset();
  // Must be read before HideBanner, or the answer would no longer tell whether to restore the
  // banner.
  State().lastShowAdsBanner = BannerShowing();
  KitSDK::HideBanner();
  KitSDK::HideMREC();
  const int count = static_cast<int>(cover->containers.size());
  const int pick = engine::Random::Range(0, std::max(1, count - 1));
  if (engine::GameObject* container = cover->containers[pick].get()) container->SetActive(true);
  cover->isShowingAdLoading = true;
}

void AdLoading::Close() {
  AdLoading* cover = Instance();
  if (!cover) {
    engine::Log::Warning("AdLoading: there is no advert cover to close");
    return;
  }
  // Open does not record its pick, so each container is switched off.
  for (const auto& ref : cover->containers) {
    if (engine::GameObject* container = ref.get()) container->SetActive(false);
  }
  CoverState& state = State();
  if (state.lastShowAdsBanner) {
    KitSDK::ShowBanner();
    // Cleared so that a second Close does not show the banner again.
    state.lastShowAdsBanner = false;
  }
  cover->isShowingAdLoading = false;
}

void AdLoading::OnApplicationFocus(bool focused) {
  if (focused) StartCoroutine(CloseAfterFocus());
}

engine::Routine AdLoading::CloseAfterFocus() {
  // Counted in real time, so a stopped game clock does not hold it up.
  co_await engine::WaitForSecondsRealtime(FOCUS_CLOSE_DELAY);
  // Tested after the wait, because the hook may have closed the cover in the meantime.
  if (isShowingAdLoading) Close();
}

}  // namespace KIT::Template::Scripts
