/*
 * Adds buying to the summon card. A listener held from Awake to OnDestroy leads taps to Buy, which
 * passes the card's Data to OnClick, while OnShowUnlock fills in the tag and the price.
 */
#include "screens/views/SummonItemView.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/tween/Tween.h"
#include "framework/ui/KitButton.h"
#include "game/data/GameData.h"

using KIT::Template::Scripts::GameData;

void SummonItemView::Awake() {
  if (KIT::KitButton* button = btn_buy.get()) buyToken_ = button->OnClicked.Add([this] { Buy(); });
}

void SummonItemView::OnDestroy() {
  if (KIT::KitButton* button = btn_buy.get()) button->OnClicked.Remove(buyToken_);
}

void SummonItemView::Buy() {
  KIT::KitButton* button = btn_buy.get();
  if (!button) return;
  // Switched off before OnClick runs, so the guard already holds during whatever the handler does.
  button->SetEnabled(false);
  if (OnClick) OnClick(Data);
  // Captures the button's reference instead of this, so the wait can end after the card is gone.
  KIT::Tween::Wait(BUY_GUARD_SECONDS, [guarded = btn_buy] {
    if (KIT::KitButton* b = guarded.get()) b->SetEnabled(true);
  });
}

void SummonItemView::OnShowUnlock() {
  const GameData* data = GameData::Instance();
  // Without game data the tag is shown as well.
  if (engine::GameObject* tag = tagNewObj.get()) tag->SetActive(!data || !data->IsCharacterInsideSummonList(Data.id));
  if (engine::Text* price = txt_price.get()) {
    price->SetText(std::to_string(Data.gem));
    engine::RectTransform& rect = price->rectTransform();
    // The width must fit the new text before ApplyLayout places the price beside the icon.
    rect.SetSizeDelta({price->preferredWidth(), rect.sizeDelta().y});
  }
  if (engine::HorizontalLayoutGroup* layout = layoutGroup.get()) layout->ApplyLayout();
}
