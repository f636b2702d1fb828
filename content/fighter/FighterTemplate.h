#pragma once
// The fighter template at Const::CHARACTER_TEMPLATE ("Prefabs/Character"):
// the NewCharacter with its drag component and drag box on the root, and
// the children
//   Shadow        the ring under the feet, in the colour of the side (TeamRing)
//   Contact       the body's contact circle (relay id 1)
//   AttackCircle  the attack circle (relay id 2, sized by the config at Init)
//   HealthBar     the bar: Container (Back, Trail, Fill, Outline, Pivot)
// The body itself is added by NewCharacter::Init from the config.
namespace Content {

void RegisterFighterTemplate();

}  // namespace Content
