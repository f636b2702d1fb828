/*
 * Wires the close button and the two fighter tabs, and supplies the pieces a derived popup builds
 * its list from. A tap on a tab stores the type in typeShow and calls the derived UpdateContent,
 * which reads it back through ShowTabMarks and FightersOfType.
 */
#include "screens/popups/CardListPopup.h"

#include <exception>

#include "engine/core/Log.h"
#include "framework/core/KitConfigManager.h"
#include "framework/ui/KitButton.h"

void CardListPopup::Awake() {
  BasePopup::Awake();
  // Hide is virtual, so the close button also runs what a derived popup adds to closing.
  if (KIT::KitButton* b = btn_Close.get()) closeToken_ = b->OnClicked.Add([this] { Hide(nullptr); });
  if (KIT::KitButton* b = btn_Ranger.get()) rangerToken_ = b->OnClicked.Add([this] { ChooseTab(CharacterType::Range); });
  if (KIT::KitButton* b = btn_Melee.get()) meleeToken_ = b->OnClicked.Add([this] { ChooseTab(CharacterType::Melee); });
}

void CardListPopup::OnDestroy() {
  if (KIT::KitButton* b = btn_Close.get()) b->OnClicked.Remove(closeToken_);
  if (KIT::KitButton* b = btn_Ranger.get()) b->OnClicked.Remove(rangerToken_);
  if (KIT::KitButton* b = btn_Melee.get()) b->OnClicked.Remove(meleeToken_);
  BasePopup::OnDestroy();
}

void CardListPopup::ChooseTab(CharacterType type) {
  if (typeShow == type) return;
  // Stored before the rebuild, because the marks and the list are both taken from typeShow.
  typeShow = type;
  UpdateContent();
}

void CardListPopup::ShowTabMarks() {
  if (engine::GameObject* mark = obj_RangerActive.get()) mark->SetActive(typeShow == CharacterType::Range);
  if (engine::GameObject* mark = obj_MeleeActive.get()) mark->SetActive(typeShow == CharacterType::Melee);
}

std::vector<CardListPopup::CharacterData> CardListPopup::FightersOfType() const {
  std::shared_ptr<const Game::Config::CharacterConfig> config;
  try {
    config = KIT::KitConfigManager::Get<Game::Config::CharacterConfig>();
  } catch (const std::exception& e) {
    engine::Log::Error(gameObject().name() + ": no fighters to list: " + e.what());
    return {};
  }
  // Copies, so a caller may sort or move them without touching the shared config.
  std::vector<CharacterData> fighters;
  for (const CharacterData& c : config->Characters()) {
    if (c.Type() == typeShow) fighters.push_back(c);
  }
  return fighters;
}
