#pragma once
// What the gallery and the summon popups share: a close button, a tab for
// each fighter type with the mark of the chosen one, and the card list.
// A tap on a tab chooses its type and rebuilds the content; a tap on the
// tab already chosen does nothing. The chosen type starts at Range and is
// kept while the popup lives (between openings within a run).
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/config/CharacterConfig.h"
#include "game/config/CharacterType.h"
#include "screens/popups/BasePopup.h"

namespace KIT {
class KitButton;
}
class MyCardsScroll;

class CardListPopup : public Game::Scripts::BasePopup {
 public:
  using CharacterType = Game::Config::CharacterType;
  using CharacterData = Game::Config::CharacterConfig::CharacterData;

  // ---- set in the scene ----
  engine::Ref<KIT::KitButton> btn_Close;
  engine::Ref<KIT::KitButton> btn_Ranger;
  engine::Ref<KIT::KitButton> btn_Melee;
  engine::Ref<engine::GameObject> obj_RangerActive;
  engine::Ref<engine::GameObject> obj_MeleeActive;
  engine::Ref<MyCardsScroll> scroll;

  CharacterType typeShow = CharacterType::Range;

  // The tab marks and the list of the chosen type.
  virtual void UpdateContent() = 0;

 protected:
  // The base hook, then the close button and the tabs.
  void Awake() override;
  void OnDestroy() override;

  // The tab marks of typeShow.
  void ShowTabMarks();
  // Every configured fighter of typeShow, in authored order (none, logged,
  // before the fighter config is loaded).
  std::vector<CharacterData> FightersOfType() const;

 private:
  void ChooseTab(CharacterType type);

  engine::ListenerToken closeToken_ = 0, rangerToken_ = 0, meleeToken_ = 0;
};
