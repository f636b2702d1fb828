/*
 * Fills the card list with the fighters of the chosen tab and asks for an interstitial advert on
 * closing. Show and a tab tap both go through UpdateContent.
 */
#include "screens/popups/MyCardsPopup.h"

#include <algorithm>

#include "screens/views/MyCardsScroll.h"
#include "services/facade/KitSDK.h"

void MyCardsPopup::Show() {
  BasePopup::Show();
  UpdateContent();
}

void MyCardsPopup::Hide(std::function<void()> onFinish) {
  BasePopup::Hide(std::move(onFinish));
  KIT::Template::Scripts::KitSDK::OpenAdInterstitial();
}

void MyCardsPopup::UpdateContent() {
  ShowTabMarks();
  std::vector<CharacterData> fighters = FightersOfType();
  // FightersOfType keeps the authored order, so the ordering by id is made here.
  std::sort(fighters.begin(), fighters.end(), [](const CharacterData& a, const CharacterData& b) { return a.id < b.id; });
  if (MyCardsScroll* list = scroll.get()) list->UpdateData(std::move(fighters));
}
