#pragma once
// The battle's object templates, registered under their resource paths: the
// fighter (Const::CHARACTER_TEMPLATE) and the fighter bodies (the skeleton
// paths of the fighter config), the arrow ("Prefabs/Arrow") and the damage
// number (Const::TEXT_DAMAGE); and the damage numbers' view, which belongs
// to the run: the scene code calls it when it builds the main scene, before
// the first level is set up (registering again replaces the same templates).
namespace Content {

void RegisterBattleTemplates();

}  // namespace Content
