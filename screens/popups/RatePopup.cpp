/*
 * Connects the prompt's three buttons in Awake and disconnects them in OnDestroy. A yes tap starts
 * a coroutine outside the class that requests a review flow and then launches it, while the prompt
 * hides at once. The coroutine shares ownership of the client and touches nothing of the popup.
 */
#include "screens/popups/RatePopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/ui/KitButton.h"

namespace {

// Holds the client until the flow has ended, whatever became of the prompt.
engine::Task<> RunReviewFlow(std::shared_ptr<platform::ReviewFlow> review) {
  const platform::ReviewFlow::Requested requested = co_await review->RequestReviewFlow();
  // LaunchReviewFlow needs the info that the request returned, so a failed request ends the flow
  // here.
  if (!requested.error.empty()) {
    engine::Log::Error("Failed to request review flow: " + requested.error);
    co_return;
  }
  const std::string launched = co_await review->LaunchReviewFlow(requested.info);
  if (!launched.empty()) {
    engine::Log::Error("Failed to launch review flow: " + launched);
  } else {
    engine::Log::Info("Review flow completed!");
  }
}

}  // namespace

void RatePopup::Awake() {
  BasePopup::Awake();
  if (KIT::KitButton* no = btn_no.get()) noToken_ = no->OnClicked.Add([this] { Hide(nullptr); });
  if (KIT::KitButton* close = btn_close.get()) closeToken_ = close->OnClicked.Add([this] { Hide(nullptr); });
  if (KIT::KitButton* yes = btn_yes.get()) {
    yesToken_ = yes->OnClicked.Add([this] {
      StartReviewFlow();
      Hide(nullptr);
    });
  }
}

void RatePopup::OnDestroy() {
  if (KIT::KitButton* no = btn_no.get()) no->OnClicked.Remove(noToken_);
  if (KIT::KitButton* close = btn_close.get()) close->OnClicked.Remove(closeToken_);
  if (KIT::KitButton* yes = btn_yes.get()) yes->OnClicked.Remove(yesToken_);
  BasePopup::OnDestroy();
}

void RatePopup::StartReviewFlow() {
  // A new start replaces only the popup's share; a flow still running keeps its own client through
  // the by-value parameter.
  reviewManager = std::make_shared<platform::ReviewFlow>();
  RunReviewFlow(reviewManager);
}
