#pragma once
// The rating prompt: "no" and the close button hide it; "yes" starts the
// store's in-app review flow and hides it. The review flow runs to its end
// after the prompt has gone (it is no routine of the prompt's), and logs how
// it ended:
//   "Failed to request review flow: " + the error code's name (an error),
//   "Failed to launch review flow: " + the error code's name (an error),
//   "Review flow completed!".
#include <memory>

#include "engine/core/Object.h"
#include "platform/ReviewFlow.h"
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
  // The review client, made when the review flow starts.
  std::shared_ptr<platform::ReviewFlow> reviewManager;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StartReviewFlow();

  engine::ListenerToken noToken_ = 0, yesToken_ = 0, closeToken_ = 0;
};
