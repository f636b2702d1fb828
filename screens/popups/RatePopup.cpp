#include "screens/popups/RatePopup.h"

#include "engine/core/GameObject.h"
#include "framework/ui/KitButton.h"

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

void RatePopup::StartReviewFlow() {}
