#pragma once
// The rating prompt: "no" and the close button hide it; "yes" starts the
// store's in-app review flow and hides it. The review flow runs to its end
// after the prompt has gone, and logs how it ended.
#include "engine/core/Object.h"
#include "screens/popups/BasePopup.h"

namespace KIT {
class KitButton;
}

class RatePopup : public Game::Scripts::BasePopup {
 public:
  // Set in the scene, before the object is first active.
  engine::Ref<KIT::KitButton> btn_no;
  engine::Ref<KIT::KitButton> btn_yes;
  engine::Ref<KIT::KitButton> btn_close;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StartReviewFlow();

  engine::ListenerToken noToken_ = 0, yesToken_ = 0, closeToken_ = 0;
};
