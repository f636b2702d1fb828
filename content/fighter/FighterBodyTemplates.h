#pragma once
// The fighters' bodies: for every fighter skeleton a template at the
// skeleton's own resource path ("Skeletons/Fighters/Melee_00" ...
// "Skeletons/Fighters/Range_10", the config's assetPath), a skeleton in the
// world on the layer "Character". The fighter takes one as its body.
namespace Content {

void RegisterFighterBodyTemplates();

}  // namespace Content
