/*
 * Fills the card list with unlocked fighters and passes a buy tap on as OnSummonCharacter.
 * UpdateContent rebuilds the list from FightersOfType, and Show runs it before the popup opens.
 * Payment is left to the event's listeners.
 */
#include "screens/popups/SummonPopup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/GameData.h"
#include "screens/views/MyCardsScroll.h"

using KIT::Template::Scripts::GameData;

void SummonPopup::Awake() {
  CardListPopup::Awake();
  if (MyCardsScroll* list = scroll.get()) buyToken_ = list->OnClick.Add([this](CharacterData data) { BuyCharacter(data); });
}

void SummonPopup::OnDestroy() {
  if (MyCardsScroll* list = scroll.get()) list->OnClick.Remove(buyToken_);
  CardListPopup::OnDestroy();
}

void SummonPopup::Show() {
  UpdateContent();
  BasePopup::Show();
}

void SummonPopup::UpdateContent() {
  ShowTabMarks();
  const GameData* data = GameData::Instance();
  std::vector<CharacterData> fighters = FightersOfType();
  // Without GameData no fighter counts as unlocked, and the list is emptied.
  std::erase_if(fighters, [data](const CharacterData& c) { return !data || !data->IsUnlockCharacter(c.id); });
  // A higher id ranks as stronger: ids 3, 7, 5 are listed as 7, 5, 3.
  std::sort(fighters.begin(), fighters.end(), [](const CharacterData& a, const CharacterData& b) { return a.id > b.id; });
  if (MyCardsScroll* list = scroll.get()) list->UpdateData(std::move(fighters));
}

void SummonPopup::BuyCharacter(const CharacterData& data) {
  if (IsHiding() || !gameObject().activeInHierarchy()) {
    engine::Log::Warning("summon of fighter " + std::to_string(data.id) + " ignored: the summon popup is closing");
    return;
  }
  OnSummonCharacter.Invoke(data);
}
