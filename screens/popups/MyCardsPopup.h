#pragma once
// The gallery: every configured fighter of the chosen type, by id from the
// weakest, locked ones with their shadow avatar and the name "Locked".
// Each Show rebuilds the list from the save record, so a fighter unlocked by
// a merge is listed at the next opening.
//
// Closing it asks for a full-screen advert (the advert facade decides by its
// level gate and interval whether one shows).
#include "screens/popups/CardListPopup.h"

class MyCardsPopup : public CardListPopup {
 public:
  void Show() override;
  void Hide(std::function<void()> onFinish) override;
  void UpdateContent() override;
};
