#pragma once
// The gem summon: the unlocked fighters of the chosen type, the strongest
// first, each with its gem price, a buy button and, until the popup has once
// been closed with it listed, a "new" tag. A buy raises OnSummonCharacter
// with the fighter; the HUD pays and places it (and closes the popup).
//
// A buy that arrives while the popup is closing (or already hidden) is
// refused: the summon under way is the one the player made, and a second tap
// cannot be paid for twice.
#include "engine/core/Event.h"
#include "screens/popups/CardListPopup.h"

class SummonPopup : public CardListPopup {
 public:
  engine::Event<CharacterData> OnSummonCharacter;

  void Show() override;
  void UpdateContent() override;
  void BuyCharacter(const CharacterData& data);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::ListenerToken buyToken_ = 0;
};
