/*
 * Gathers the battle's separate template registrations into one call, then installs the damage
 * number's view once its template is in place.
 */
#include "content/BattleTemplates.h"

#include "content/arrow/ArrowTemplate.h"
#include "content/damage/TextDamageTemplate.h"
#include "content/fighter/FighterBodyTemplates.h"
#include "content/fighter/FighterTemplate.h"
#include "game/battle/TextDamage.h"

namespace Content {

void RegisterBattleTemplates() {
  RegisterFighterTemplate();
  RegisterFighterBodyTemplates();
  RegisterArrowTemplate();
  RegisterTextDamageTemplate();
  Game::Battle::TextDamage::InstallView();
}

}  // namespace Content
