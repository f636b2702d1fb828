#pragma once
// The advert cover: a full-screen layer with a running skeletal character,
// put up when the app comes back from the background and an interstitial is
// about to show for it, and taken down when that interstitial ends or fails
// to show, when an app-open advert closes, or 0.15 s of real time after the
// app regains focus. Its object keeps itself across the scene load.
//
// Open: a character drawn at random from randomSkeletonAssets runs "Run" on
// track 1 (a path that does not load keeps the one shown before); the
// banner's state is remembered and the banner and the medium rectangle are
// hidden; one container, at random among all but the last (a single one is
// always taken), is activated. A cover with no containers, or no cover at
// all, logs and does nothing.
//
// Close: every container goes inactive; a banner that showed when the cover
// opened is asked back (its conditions still apply); the medium rectangle is
// not.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "services/facade/PreloadData.h"

namespace KIT::Template::Scripts {

class AdLoading : public engine::Component {
 public:
  static constexpr float FOCUS_CLOSE_DELAY = 0.15f;  // real seconds

  // The cover of the run, or nullptr.
  static AdLoading* Instance();
  static void Open();
  static void Close();
  // The banner was showing when the cover opened.
  static bool lastShowAdsBanner();

  engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
  std::vector<engine::Ref<engine::GameObject>> containers;
  std::vector<Game::Scripts::PreloadData> randomSkeletonAssets;
  bool isShowingAdLoading = false;

  void ReloadAsset();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;

 private:
  engine::Routine CloseAfterFocus();
};

}  // namespace KIT::Template::Scripts
